#pragma once
#include <cstdint>

namespace QOVA {

// Status and reason codes the backend's replies are read by.
struct BackendCodes {
    static constexpr std::int32_t SUCCESS_STATUS = 200;
    // A script refused the request; the reason code says why.
    static constexpr std::int32_t GENERIC_SCRIPT_ERROR = 1010;
    // Status of "finish_email_reg" when the e-mail or user name is already in use.
    static constexpr std::int32_t IDENTITY_IN_USE_REASON_CODE = 40583;
    static constexpr std::int32_t EMAIL_TAKEN_CUSTOM_REASON_CODE = 1;
    static constexpr std::int32_t USERNAME_TAKEN_CUSTOM_REASON_CODE = 2;
    // A registration login refused: the e-mail exists with another password.
    static constexpr std::int32_t TOKEN_DOES_NOT_MATCH_USER_REASON_CODE = 40307;
    static constexpr std::int32_t SELF_FRIEND_REASON_CODE = 40307;
    static constexpr std::int32_t ALREADY_FRIENDS_CUSTOM_REASON_CODE = 1;
    static constexpr std::int32_t FRIEND_REQUEST_ALREADY_SENT_CUSTOM_REASON_CODE = 2;
    static constexpr std::int32_t FRIEND_REQUEST_ALREADY_RECEIVED_CUSTOM_REASON_CODE = 3;
    static constexpr std::int32_t FRIEND_REQUEST_REJECTED_CUSTOM_REASON_CODE = 4;
    static constexpr std::int32_t FRIEND_REQUEST_CLIENT_TOO_MANY_FRIENDS_REASON_CODE = 40449;
    static constexpr std::int32_t FRIEND_REQUEST_FRIEND_TOO_MANY_FRIENDS_REASON_CODE = 40450;
    static constexpr std::int32_t FRIEND_ACCEPT_CLIENT_TOO_MANY_FRIENDS_REASON_CODE = 40449;
    static constexpr std::int32_t FRIEND_ACCEPT_FRIEND_TOO_MANY_FRIENDS_REASON_CODE = 40450;
    static constexpr std::int32_t CHALLENGES_ALREADY_GENERATED_REASON_CODE = 5000;
    // A reconnect refused because this game version is no longer accepted.
    static constexpr std::int32_t GAME_VERSION_OUT_OF_DATE_REASON_CODE = 40322;
};

} // namespace QOVA
