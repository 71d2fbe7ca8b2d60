/*
 * Starts and ends a single run: the constructor fills the shared registries before it hands over
 * to the entry, and a normal end and a failed start empty them the same way.
 */
#include "game/core/Application.h"

#include "game/config/ConfigData.h"
#include "game/core/GameConfig.h"
#include "game/core/MyTrace.h"
#include "game/core/Starter.h"
#include "game/view/fieldMap/FieldStatics.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"

namespace game {

Application::Application(const Settings& settings) {
    try {
        fillRegistries(settings);
        Starter::main();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the registries must be emptied
        // here.
        emptyRegistries();
        throw;
    }
}

Application::~Application() {
    emptyRegistries();
}

void Application::fillRegistries(const Settings& settings) {
    GameConfig::open(settings);
    // Statics outlive a run, so an earlier run's tuning values are dropped here.
    ConfigData::reset();
    MainView::instance = make<MainView>();
    PageManager::create();
    initializeFieldStatics();
}

void Application::emptyRegistries() {
    MyTrace::setRedirection(false);
    resetFieldStatics();
    PageManager::clear();
    MainView::instance = nullptr;
    GameConfig::close();
    Object::collect();
}

} // namespace game
