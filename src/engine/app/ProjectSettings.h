#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// Code that runs once in a launch, before the first scene loads. The store and the services are ready by then.
class StartUp : public Described {
public:
    virtual void Run() const = 0;
};

/// What starts: the asset at `Project`.
class ProjectSettings : public Asset {
public:
    /// Null after a reported content fault.
    static const ProjectSettings* Load();

    void Describe(Fields& fields) override;

    /// Runs the start-up kinds in their order, and asks for the first scene.
    void Start() const;

private:
    std::string _firstScene;
    std::vector<std::unique_ptr<StartUp>> _startUp;
};

}  // namespace engine
