#pragma once

#include "config/GameType.h"

#include <future>
#include <memory>

namespace Engine {
class Runtime;
}
namespace Platform {
class Services;
}
namespace UI::LanguageFiles {
class Prefetch;
}

namespace App {

/// One run of one edition: the platform's services, the engine and the scenes. The entry scene is loaded by the
/// first frame. Qt's application object must outlive it.
class Application {
public:
    explicit Application(Config::GameType edition);
    ~Application();

    Engine::Runtime& Runtime() const { return *_runtime; }

private:
    std::unique_ptr<Platform::Services> _services;
    // Ends after the engine, whose end calls off the downloads that nobody waits for.
    std::unique_ptr<UI::LanguageFiles::Prefetch> _languagePacks;
    std::future<void> _fontsRead;
    std::unique_ptr<Engine::Runtime> _runtime;
};

/// The whole of an edition's main program.
int Main(int argc, char** argv, Config::GameType edition);

} // namespace App
