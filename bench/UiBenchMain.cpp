#include "bench/BenchSummary.h"
#include "ui/Application.h"

#include <QApplication>

// Dragging a tile of the game's window against dragging a bare label, on Qt's offscreen
// platform unless the caller chose another.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    quirlex::ui::setUpApplication(app);
    return quirlex::bench::runWithSummary(argc, argv, {},
                                          {{"Game tile / bare label, time per mouse move of a drag",
                                            "BM_Drag_PuzzleWindow", "BM_Drag_BareLabel", 1.2}});
}
