#pragma once

#include "tools/bake/mesh/Glb.h"
#include "tools/bake/pipeline/Job.h"

namespace Bake {

/// A model and the template that shows it, put together side by side. They are written beside the job's source, as
/// "model.glb" and "visual".
class Visual {
public:
    explicit Visual(Job& job) : m_job(job) {}

    /// The template's object at a path such as "Chassis/Body", made if need be; the root for an empty path.
    Engine::Node& Object(std::string_view path);
    Engine::Node& Place(std::string_view path, glm::vec3 position);

    /// Adds a mesh to the model, and gives the reference to it.
    std::string AddMesh(const std::string& name, const Mesh& mesh);
    /// Gives the object a renderer for a mesh that has been added, and returns the renderer's fields.
    Engine::Node& Show(std::string_view path, const std::string& reference);
    /// The same for a mesh of the object's own, which is named after it.
    Engine::Node& Show(std::string_view path, const Mesh& mesh);

    void Write();

private:
    Job& m_job;
    std::vector<NamedMesh> m_meshes;
    Engine::Node m_template;
};

/// Photographs a mesh from a direction into "picture.png" beside the job's source.
void WritePicture(Job& job, const Mesh& mesh, glm::vec3 from, glm::ivec2 size, Colour paint = Colour{1.f});
/// Its paint alone, as the picture shows it, into "paint.png".
void WritePaintPicture(Job& job, const Mesh& mesh, glm::vec3 from, glm::ivec2 size);

/// Builds a model of named `pieces`, each from solids and about its own pivot, and on request its `picture`.
void GenerateModel(Job& job);

}  // namespace Bake
