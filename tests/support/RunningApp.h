#pragma once
// The whole application as the window tests start it: the shipped tables
// loaded, both windows built and the large one shown.
#include "TestWindows.h"
#include "windows/app/Application.h"
#include "windows/app/LargeWindow.h"

#include <memory>

inline std::unique_ptr<quorvane::Application> startApplication() {
    auto app = std::make_unique<quorvane::Application>(quorvane::shippedStartRows());
    loadShippedTables(app->dictionary());
    app->createWindows();
    app->largeWindow()->storesLoaded();
    app->largeWindow()->show();
    return app;
}
