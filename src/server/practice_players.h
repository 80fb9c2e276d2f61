#pragma once

namespace spinwright::server {

class PlayerDatabase;

// Adds a sparring partner for each enemy gyro of the tables, from "practice01", the weakest, upwards.
// Each has a profile, a place on the ladder and a full line-up.
void AddPracticePlayers(PlayerDatabase& players);

}  // namespace spinwright::server
