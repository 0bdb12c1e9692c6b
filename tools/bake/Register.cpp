/*
 * Gives a Baker the generators by name and lets the catalogues, the balance data and the control
 * checks add themselves through functions of their own.
 */
#include "tools/bake/Register.h"

#include "tools/bake/balance/BalanceTables.h"
#include "tools/bake/cars/CarTemplate.h"
#include "tools/bake/locales/Catalogues.h"
#include "tools/bake/models/ModelGenerator.h"
#include "tools/bake/pipeline/Baker.h"
#include "tools/bake/sound/SoundGenerator.h"
#include "tools/bake/ui/Generators.h"
#include "tools/bake/world/WorldGenerator.h"

namespace Bake {

// Has to run before Baker::Bake is called, as main does; AddBalance, for one, adds both a
// generator and a check.
void RegisterGenerators(Baker& baker) {
    baker.AddGenerator("car", GenerateCar);
    baker.AddGenerator("traffic-car", GenerateTrafficCar);
    baker.AddGenerator("model", GenerateModel);
    baker.AddGenerator("sound", GenerateSound);
    baker.AddGenerator("atlas", BakeAtlas);
    baker.AddGenerator("fonts", BakeFonts);
    baker.AddGenerator("world", GenerateWorld);
    AddCatalogues(baker);
    AddBalance(baker);
    AddControlChecks(baker);
}

}  // namespace Bake
