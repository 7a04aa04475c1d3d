#pragma once

namespace QOVA {

class RestaurantSubSceneRoot;

// Gives the restaurant one handler for each conversation topic it can play.
void RegisterDateTopics(RestaurantSubSceneRoot& restaurant);

} // namespace QOVA
