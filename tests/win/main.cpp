#include <windows.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // As the game will be: per-monitor DPI aware (v2), so windows get the
    // DPI of their monitor.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
