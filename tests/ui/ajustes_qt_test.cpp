/*
 * Tests that damaged, unreadable or unwritable settings files still give a playable game that
 * starts in Spanish, and that a write the store refuses changes neither the language nor the game.
 * The helpers write raw bytes to the store's file, or put a folder where the file goes or a file
 * where the folder goes. The fixture's TearDown undoes either layout before clearing the settings.
 * The table-driven tests call TearDown and SetUp themselves after each case, so every case starts
 * from a fresh window and an empty store.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "engine/invariantes.h"
#include "modal.h"
#include "ventana.h"

using namespace prueba_ui;

namespace {
// The path a default-constructed QSettings reports; the last test checks that it is the Quindor
// file under XDG_CONFIG_HOME.
QString archivoAjustes() { return QSettings().fileName(); }

void escribirArchivo(const QByteArray& contenido) {
    const QString ruta = archivoAjustes();
    // The folder may not exist yet, so it is created before the file is opened for writing.
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    // ASSERT_TRUE in a void helper returns at once on failure, so nothing is written to a file
    // that did not open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// Leaves the store's folder as it was before a case that broke it.
void repararAjustes() {
    const QString ruta = archivoAjustes();
    const QString carpeta = QFileInfo(ruta).path();
    // Undoes both breakages: a folder sitting at the file's path, then a file sitting at the
    // folder's path.
    if (QFileInfo(ruta).isDir()) QDir(ruta).removeRecursively();
    if (QFileInfo(carpeta).isFile()) QFile::remove(carpeta);
}

// 4096 bytes from an xorshift generator with a fixed seed, so the garbage is the same on every run
// and a failure reproduces.
QByteArray basura() {
    QByteArray b;
    quint32 x = 2463534242u;
    for (int i = 0; i < 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b.append(static_cast<char>(x & 0xff));
    }
    return b;
}

struct AjustesQt : Ventana {
    void TearDown() override {
        Ventana::TearDown();
        // The layout is repaired before borrarAjustes runs, so it finds the usual folder and file.
        repararAjustes();
        borrarAjustes();
    }
};
}  // namespace

TEST_F(AjustesQt, DamagedStoresStartASaneGameInSpanish) {
    struct Caso {
        const char* nombre;
        QByteArray archivo;
        const char* puntuacionTrasEscribir;  // the other key after a language switch
    };
    // The third column follows the file: 255 where the file held Puntuacion=255, and 0 where the
    // key was absent, 1, text, or lost in unreadable bytes.
    const Caso casos[] = {
        {"random bytes", basura(), "0"},
        {"empty file", "", "0"},
        {"huge value", "[Opciones]\nIdioma=" + QByteArray(10000, '1') + "\nPuntuacion=255\n", "255"},
        {"byte array", "[Opciones]\nIdioma=@ByteArray(1)\nPuntuacion=255\n", "255"},
        {"list", "[Opciones]\nIdioma=1, 1\nDificultad=2, 3\n", "0"},
        {"variant", "[Opciones]\nIdioma=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n", "0"},
        {"language 7", "[Opciones]\nIdioma=7\nPuntuacion=255\nDificultad=3\n", "255"},
        {"language -1", "[Opciones]\nIdioma=-1\n", "0"},
        {"out of range", "[Opciones]\nPuntuacion=1\nDificultad=0\n", "0"},
        {"level 4 and text", "[Opciones]\nDificultad=4\nPuntuacion=abc\n", "0"},
        {"level x", "[Opciones]\nDificultad=x\nPuntuacion=255\n", "255"},
        {"no section", "Idioma=1\n", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribirArchivo(c.archivo);
        abrir();
        EXPECT_EQ(v->windowTitle(), "Quindor para Windows");
        EXPECT_TRUE(accionIdioma(0)->isChecked());
        EXPECT_FALSE(accionIdioma(1)->isChecked());
        EXPECT_EQ(boton()->text(), "Pedir ficha");
        EXPECT_TRUE(quindor::invariantes(*juego).empty());
        // Whatever the file held for the level (a list, x, 4, 0 or nothing), it reads back as a
        // single character.
        EXPECT_EQ(almacen.leer(ajustes::Dificultad, 1).size(), 1u);

        // Switching to English writes through the store, so the title changes and Idioma then
        // reads "1".
        accionIdioma(1)->trigger();
        EXPECT_EQ(v->windowTitle(), "Quindor for Windows");
        EXPECT_EQ(almacen.leer(ajustes::Idioma, 0), "1");
        EXPECT_EQ(almacen.leer(ajustes::Puntuacion, 0), c.puntuacionTrasEscribir);
        // Resets the window and the files, so the next case's file is its only input.
        TearDown();
        SetUp();
    }
}

TEST_F(AjustesQt, UnreadableFileAndUnwritableFolderLeaveTheGameInOneLanguage) {
    struct Caso {
        const char* nombre;
        void (*romper)();
    };
    const Caso casos[] = {
        // A folder where the file should be cannot be read or replaced, even by root.
        {"unreadable file",
         [] {
             QFile::remove(archivoAjustes());
             // mkpath on the file's own path leaves a directory under the file's name.
             QDir().mkpath(archivoAjustes());
         }},
        // A file where the folder should be: nothing can be created in it.
        {"unwritable folder",
         [] {
             const QString carpeta = QFileInfo(archivoAjustes()).path();
             QDir(carpeta).removeRecursively();
             // Only the file's existence matters, so the result of open is discarded.
             QFile f(carpeta);
             (void)f.open(QIODevice::WriteOnly);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.romper();
        abrir();
        EXPECT_EQ(v->windowTitle(), "Quindor para Windows");
        EXPECT_TRUE(quindor::invariantes(*juego).empty());
        // A refused direct write proves the breakage took effect before the language switch is
        // tried.
        EXPECT_FALSE(almacen.escribir(ajustes::Puntuacion, "255"));
        accionIdioma(1)->trigger();  // the store refuses it: no half-switched game
        EXPECT_EQ(v->windowTitle(), "Quindor para Windows");
        EXPECT_TRUE(accionIdioma(0)->isChecked());
        EXPECT_FALSE(accionIdioma(1)->isChecked());
        EXPECT_EQ(boton()->text(), "Pedir ficha");
        TearDown();
        SetUp();
    }
}

TEST_F(AjustesQt, AcceptedOptionsTheStoreRefusesKeepTheGameAndSaySo) {
    abrir();
    // A folder where the file should be: the store takes no write (and reads
    // nothing, so every text is Spanish).
    QFile::remove(archivoAjustes());
    QDir().mkpath(archivoAjustes());
    // Marks 9 and 4 on the sheet so the checks at the end can tell whether the game was restarted.
    prueba::armar(*juego).hoja.anotar(9, 4);
    v->refrescar();
    const auto mano = juego->estado().Mano;
    const auto manoCom = juego->estado().Mano_Com;
    const int ronda = juego->estado().hoja.Ronda;
    bool preguntado = false;
    QString tituloAviso;
    bool opcionesAbiertas = false;
    // The handlers for the two message boxes are queued before Command1(1) is clicked, because
    // both boxes open modally inside that click: the first accepts the warning that the game will
    // end, and the second records the failure notice's title and whether the options dialog is
    // still showing.
    alAbrirModal([&](QWidget* w) {
        w->findChild<QRadioButton*>(QStringLiteral("Option1(4)"))->click();
        alAbrirModal(
            [&](QWidget* caja) {
                preguntado = true;
                qobject_cast<QMessageBox*>(caja)->button(QMessageBox::Ok)->click();
            },
            5000, cajaCon(QStringLiteral("El juego actual sera terminado para reflejar los cambios")));
        alAbrirModal(
            [&](QWidget* caja) {
                tituloAviso = caja->windowTitle();
                opcionesAbiertas = w->isVisible();
                qobject_cast<QMessageBox*>(caja)->button(QMessageBox::Ok)->click();
            },
            5000, cajaCon(QStringLiteral("No se pudieron guardar las opciones")));
        w->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
    });
    accionOpciones()->trigger();
    EXPECT_TRUE(preguntado);
    EXPECT_EQ(tituloAviso, v->windowTitle()) << "the player is told, over the dialog";
    EXPECT_TRUE(opcionesAbiertas);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog closed";
    // The game is exactly as it was.
    EXPECT_EQ(juego->estado().hoja.Label4[0], "9");
    EXPECT_EQ(juego->estado().hoja.Label4[1], "4");
    EXPECT_EQ(juego->estado().hoja.Ronda, ronda);
    EXPECT_TRUE(juego->estado().Mano == mano);
    EXPECT_TRUE(juego->estado().Mano_Com == manoCom);
}

TEST_F(AjustesQt, NothingIsWrittenAtStartUp) {
    abrir();
    EXPECT_FALSE(QFileInfo::exists(archivoAjustes()));
}

TEST_F(AjustesQt, TheStoreIsTheQuindorFileInTheConfigFolderUnderGroupOpciones) {
    // The place the player's settings have always had: a main that forgot to
    // name the application would write them somewhere else.
    const QString ruta = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quindor/Quindor.conf");
    EXPECT_EQ(QFileInfo(archivoAjustes()).absoluteFilePath(), QFileInfo(ruta).absoluteFilePath());
    // Writing one value makes the file appear, so its raw text can be read back.
    ASSERT_TRUE(almacen.escribir(ajustes::Dificultad, "3"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // The value must come right after the [Opciones] header, which fixes both the group name and
    // the key as they are stored.
    EXPECT_TRUE(texto.contains("[Opciones]\nDificultad=3")) << texto.constData();
}
