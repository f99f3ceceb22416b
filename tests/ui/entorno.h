// The environment of the window tests: offscreen, and the settings store in a
// temporary folder so that no test touches the player's own settings. Build
// one before the QApplication; it lives for the whole run.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

struct EntornoPrueba {
    QTemporaryDir config;
    QTemporaryDir runtime;
    EntornoPrueba() {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};
