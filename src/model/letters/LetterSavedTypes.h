#pragma once
#include "platform/serialization/DataTreeSchema.h"

namespace QOVA::Model {

// Makes the letter kinds known by their full names ("QOVA.Model.LetterMatchedCouple"), so that
// a mailbox read from a save finds the kind of each letter.
class LetterSavedTypes {
public:
    // Every kind; safe to call any number of times.
    static void Register();

    // A kind registers itself when its code is part of the program.
    struct Registration {
        template <typename T>
        static Registration Of() {
            Platform::DataTreeSchemaOf<T>();
            return Registration{};
        }
    };
};

} // namespace QOVA::Model
