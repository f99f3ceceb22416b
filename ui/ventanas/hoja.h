// The score sheet (Form3): the running totals after each of the last ten
// hands, every superseded total struck through.
#pragma once

#include <functional>

#include "engine/hoja.h"
#include "ui/ventanas/dialogo.h"

class QCloseEvent;

namespace quindor {

// Made once and kept for the life of the program: OK and the close box only
// hide it. It shows whatever the engine's sheet holds at the moment it is
// shown; the sheet must outlive the window.
//
// Children carry the sheet's element names as object names: "Label1_i" and
// "Label2_i" for row i of each column, "Line3_i" and "Line4_i" for its strike
// lines.
class VentanaHoja : public Dialogo {
    Q_OBJECT
public:
    // ingles is asked each time the sheet is shown.
    VentanaHoja(const HojaPuntaje& hoja, std::function<bool()> ingles, QWidget* parent);

    // Refreshes every row, line and caption from the sheet and the language,
    // then shows the window modally; returns once it is hidden again.
    int mostrar();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const HojaPuntaje& hoja_;
    std::function<bool()> ingles_;
};

}  // namespace quindor
