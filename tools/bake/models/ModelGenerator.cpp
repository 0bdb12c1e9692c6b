/*
 * Turns a parameter file of named pieces into a model, the template that shows it and, if asked, a
 * picture. Visual gathers meshes and template nodes in memory, and nothing of them reaches the job
 * until Write is called, so that call comes last. Pictures take a separate route: the mesh is
 * framed, photographed, faded at the margin and written as a PNG.
 */
#include "tools/bake/models/ModelGenerator.h"

#include "tools/bake/models/Fittings.h"
#include "tools/bake/picture/Rasteriser.h"

#include <ranges>

namespace Bake {

using Engine::Node;

namespace {

struct Piece {
    // Used as a path in the template, so a '/' nests the piece under another object.
    std::string name;
    glm::vec3 pivot{0.f};
    bool castShadows = true;
    Solids solids;

    ENGINE_RECORD(Piece, name, pivot, castShadows, solids)
};

struct PictureDesign {
    glm::vec3 seenFrom{0.f, 0.f, 1.f};
    glm::vec2 size{256.f};

    ENGINE_RECORD(PictureDesign, seenFrom, size)
};

struct ModelDesign {
    std::vector<Piece> pieces;
    std::optional<PictureDesign> picture;

    ENGINE_RECORD(ModelDesign, pieces, picture)
};

/// A shadow may run out of the frame, and would end there in a straight edge.
void FadeMargin(Engine::Bitmap& picture) {
    constexpr float Margin = 0.055f;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const glm::vec2 at = glm::vec2{x, y} / glm::vec2{picture.Size() - 1};
            // In a picture 201 pixels wide the fade spans 11 pixels: alpha is 0 at the edge, 5 /
            // 11 of its value at pixel 5 and whole from pixel 11. In a corner both axes' factors
            // multiply.
            const glm::vec2 inside = glm::min(glm::min(at, 1.f - at) / Margin, 1.f);
            const Engine::Color colour = picture.At(x, y);
            picture.Set(x, y, colour.WithAlpha(colour.a * inside.x * inside.y));
        }
    }
}

}  // namespace

Node& Visual::Object(std::string_view path) {
    Node* object = &m_template;
    // Each part of the path steps down through a "children" node. An empty path has no parts and
    // leaves the root.
    for (const auto name : path | std::views::split('/'))
        object = &(*object)["children"][std::string_view{name.begin(), name.end()}];
    return *object;
}

Node& Visual::Place(std::string_view path, glm::vec3 position) {
    Node& object = Object(path);
    object["position"] = Engine::ToNode(position);
    return object;
}

std::string Visual::AddMesh(const std::string& name, const Mesh& mesh) {
    m_meshes.push_back({name, mesh});
    // The part after '#' is the name under which the mesh is stored in the model.
    return m_job.Folder() + "/model#" + name;
}

Node& Visual::Show(std::string_view path, const std::string& reference) {
    Node& renderer = Object(path)["components"]["MeshRenderer"];
    renderer["mesh"] = reference;
    return renderer;
}

Node& Visual::Show(std::string_view path, const Mesh& mesh) {
    return Show(path, AddMesh(std::string{Engine::LastPathPart(path)}, mesh));
}

void Visual::Write() {
    m_template["name"] = std::string{Engine::LastPathPart(m_job.Folder())};
    m_job.Write(m_job.Folder() + "/model.glb", EncodeGlb(m_meshes));
    m_job.WriteDocument(m_job.Folder() + "/visual", m_template);
}

namespace {

Viewpoint PictureViewpoint(const Mesh& mesh, glm::vec3 from, glm::ivec2 size) {
    constexpr float FieldOfView = 16.f;
    // `from` points from the mesh to the viewer, while Frame wants the direction of looking.
    return Frame(mesh, -from, FieldOfView, float(size.x) / float(size.y));
}

void WriteFaded(Job& job, const std::string& name, Engine::Bitmap picture) {
    FadeMargin(picture);
    job.Write(job.Folder() + "/" + name, picture.EncodePng());
}

}  // namespace

void WritePicture(Job& job, const Mesh& mesh, glm::vec3 from, glm::ivec2 size, Colour paint) {
    WriteFaded(job, "picture.png", Photograph(mesh, PictureViewpoint(mesh, from, size), size, paint));
}

void WritePaintPicture(Job& job, const Mesh& mesh, glm::vec3 from, glm::ivec2 size) {
    WriteFaded(job, "paint.png", PhotographPaint(mesh, PictureViewpoint(mesh, from, size), size));
}

void GenerateModel(Job& job) {
    const auto design = Engine::Read<ModelDesign>(job.Parameters());
    Visual visual{job};
    Mesh whole;
    for (const Piece& piece : design.pieces) {
        Mesh mesh = BuildSolids(piece.solids);
        // The picture needs the piece in its original position, and Move below shifts `mesh`
        // itself, so the copy is taken first. Lamps are fixed before both uses.
        whole.Add(FixLamps(mesh));
        visual.Place(piece.name, piece.pivot);
        // Moving by the pivot's opposite cancels the object's position: with a pivot at x = 1, a
        // corner at 1.5 is stored as 0.5 and still shows at 1.5.
        visual.Show(piece.name, mesh.Move(-piece.pivot))["castShadows"] = piece.castShadows;
    }
    visual.Write();
    if (design.picture)
        WritePicture(job, whole, design.picture->seenFrom, design.picture->size);
}

}  // namespace Bake
