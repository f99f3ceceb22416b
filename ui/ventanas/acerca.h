// The About window: the game's icon, title, version, credits, logo and web
// address. It takes the language when it is built and centres itself on the
// screen every time it is shown.
#pragma once

#include <QDialog>

class QShowEvent;

namespace quindor {

class VentanaAcerca : public QDialog {
    Q_OBJECT

public:
    VentanaAcerca(bool ingles, QWidget* parent);

    // The credits label shows its lines broken with '\n'; its accessible
    // name keeps the credits exactly as written in the text table (the
    // English lines are joined by a bare carriage return).
    static QString creditosVisibles(const QString& creditos);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void centrar();
};

// Opens a fresh About window modally and returns once it is closed.
void mostrarAcerca(QWidget* parent, bool ingles);

}  // namespace quindor
