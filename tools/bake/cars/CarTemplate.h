#pragma once

namespace Bake {

class Job;

/// Writes a player's car: its model, its picture, and the templates "visual" and "rig" (see docs/models.md).
void GenerateCar(Job& job);

/// Writes a vehicle of the traffic: its model and the same two templates.
void GenerateTrafficCar(Job& job);

}  // namespace Bake
