#pragma once

namespace merovin {

class ListModel;
struct WorkState;
class UserDialogs;
class EventYield;
class PlayerControl;

// What the list's commands share with the window: the list, the long-command state, the
// user's dialogs, the event loop and the player.
struct ListContext {
    ListModel& model;
    WorkState& work;
    UserDialogs& dialogs;
    EventYield& yield;
    PlayerControl& player;
};

} // namespace merovin
