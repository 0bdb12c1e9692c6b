#pragma once

namespace Bake {

class Baker;
class Job;

/// Packs the drawings in the folder that is named like the document into one texture: "x/gold.svg" becomes the sprite
/// "x#gold", at the size that the drawing states. `borders` gives, by name, the edge of those that are cut into nine.
void BakeAtlas(Job& job);

/// Makes a font in the folder that is named like the document of each entry of `fonts`, with the glyphs of `letters`.
void BakeFonts(Job& job);

/// Refuses an object of a template with more than one control, such as a button and a button made from it.
void AddControlChecks(Baker& baker);

}  // namespace Bake
