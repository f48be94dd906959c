// vrk-view-shot: opens the real main window on a position, calculates it
// and writes a PNG of the window, to look at the result view on a machine
// without a display (offscreen, or a virtual X server for the real fonts
// and window system):
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/tests/tools/vrk-view-shot
//       --lines tests/fixtures/probe/krt_default_panel.txt --language en --size 1920x1080 --key-h out.png
//
// Options (before OUT.png):
//   --position FILE      a position file as the program stores it
//   --lines FILE         Field=value lines as vrk-probe reads them
//   --set Field=value    one more line, after the file (repeatable)
//   --system bqwy|krt|dlx, --arrangement 1|2|3 (chosen by hand), --lightweight
//   --language de|en     the session language (German without it)
//   --size WxH           the window's size (1280x800 without it)
//   --key-h              key H: the auxiliary lines
//   --result-texts       Ctrl+Shift+W: the result texts
//   --select N           a click on the picture of anchor slot N (1..4, 5 the added anchor)
//   --input              no calculation: the input view
//   --transport          the "TA" button: the input view in transport-anchor mode
//   --import-2d FILE     the 2D import button with FILE as the CAD program's exchange file
//   --import-dialog PNG  the dialog the import opens (the layer-thickness check) is shot into PNG
//   --import-3d FILE     the 3D import button with FILE as the exchange XML named in temp/vrk.txt
//   --element N          after the import, a click on element N (1 the first) of the sketch
//   --dialog ITEM        triggers the menu item or presses the button ITEM (objectName) and
//                        shoots the dialog it opens
//   --tab N              the dialog's tab N (1 the first) is shown for the shot
//   --turn P,T           the 3D view's camera is moved P degrees up and T to the
//                        side around the panel before the shot
//   --dialog-wait MS     the dialog is shot after it has been open MS milliseconds
//                        (for one that fills itself in the background)
//   --edit "STEP; ..."   edits of the result view, in order (below)
//   --strip              prints the result strip's texts and the anchors' places
//                        ("slot N: X Y", cm) after the last step
//
// Steps of --edit (N the anchor slot 1..4, 5 the added anchor; lengths in cm):
//   move N X Y           "Verschieben erlauben", "Ankerposition eingeben" X, Y,
//                        "Verschieben abschließen" on the picture of slot N
//   nudge N DX DY        a click on the picture of slot N, then arrow keys: DX/DY
//                        in steps of the step width (right and up positive)
//   turn N               "Verschieben erlauben", "Anker 90° drehen",
//                        "Verschieben abschließen" on the picture of slot N
//   insert KIND X Y      "Anker einfügen" with KIND bq|wy|krt at X, Y (krt = KRT-1)
//   delete-pin X Y       the pin popup's single-pin deletion, a click at X, Y
//   add-pin X Y          the pin popup's single-pin addition, a click at X, Y
//   recalc               the recalculation button
//   escape               the Escape key
//
// Message boxes go to standard error, questions answer No, and a dialog the
// calculation opens (the anchor warning) is closed. The data folder is a
// temporary one unless NORVICK_HOME names one.

#include "base/prompts.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/main_window_controls.h"
#include "gui/common/program_resources.h"
#include "gui/main_window/main_window.h"
#include "gui/view3d/scene_gl_widget.h"
#include "input/imported_sketch.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "settings/krt_tables.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file_reader.h"
#include "view_shot_edits.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

class StderrPrompts : public Prompts {
public:
    void Message(const QString& text, const QString& caption, PromptIcon) override
    {
        std::fprintf(stderr, "vrk-view-shot: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
    PromptAnswer Question(const QString& text, const QString& caption, PromptButtons, PromptIcon icon) override
    {
        Message(text, caption, icon);
        return PromptAnswer::No;
    }
};

struct Options {
    QString PositionFile;
    QString LinesFile;
    QString Lines;  // --set and the shortcut flags, after the file
    bool Transport = false;
    QString Import2D;
    int Element = 0;
    QString ImportDialogOut;
    QString Import3D;
    QString DialogItem;
    int Tab = 1;
    double TurnPitch = 0;
    double TurnSide = 0;
    int DialogWait = 0;
    QStringList Edits;
    bool Strip = false;
    int Language = 1;
    QSize Size{1280, 800};
    bool KeyH = false;
    bool ResultTexts = false;
    int Select = 0;
    bool Calculate = true;
    QString Out;
};

int Usage(const char* why)
{
    std::fprintf(
        stderr,
        "vrk-view-shot: %s\n"
        "usage: vrk-view-shot [--position FILE | --lines FILE] [--set Field=value]... [--system bqwy|krt|dlx]\n"
        "       [--arrangement 1|2|3] [--lightweight] [--language de|en] [--size WxH] [--key-h]\n"
        "       [--result-texts] [--select SLOT] [--input] [--transport] [--import-2d FILE]\n"
        "       [--import-3d FILE] [--element N] [--import-dialog PNG]\n"
        "       [--dialog ITEM [--tab N] [--turn P,T] [--dialog-wait MS]]\n"
        "       [--edit \"STEP; STEP; ...\"] [--strip] OUT.png\n",
        why);
    return 2;
}

std::optional<Options> ParseOptions(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
        if (a == QLatin1String("--position")) {
            o.PositionFile = value();
        } else if (a == QLatin1String("--lines")) {
            o.LinesFile = value();
        } else if (a == QLatin1String("--set")) {
            o.Lines += value() + QLatin1Char('\n');
        } else if (a == QLatin1String("--system")) {
            const QString v = value();
            const int code = v == QLatin1String("krt")    ? 1
                             : v == QLatin1String("bqwy") ? 2
                             : v == QLatin1String("dlx")  ? 3
                                                          : 0;
            if (code == 0)
                return std::nullopt;
            o.Lines += QStringLiteral("AnchorSystem=%1\n").arg(code);
        } else if (a == QLatin1String("--arrangement")) {
            const int code = value().toInt();
            if (code < 1 || code > 3)
                return std::nullopt;
            o.Lines += QStringLiteral("AutoBearingSystem=0\nAllowBearingChange=0\nAnchorArrangement=%1\n").arg(code);
        } else if (a == QLatin1String("--lightweight")) {
            o.Lines += QStringLiteral("LightweightConcrete=1\n");
        } else if (a == QLatin1String("--language")) {
            const QString v = value();
            if (v != QLatin1String("de") && v != QLatin1String("en"))
                return std::nullopt;
            o.Language = v == QLatin1String("en") ? 2 : 1;
        } else if (a == QLatin1String("--size")) {
            const QStringList wh = value().split(QLatin1Char('x'));
            if (wh.size() != 2 || wh[0].toInt() < 200 || wh[1].toInt() < 200)
                return std::nullopt;
            o.Size = {wh[0].toInt(), wh[1].toInt()};
        } else if (a == QLatin1String("--key-h")) {
            o.KeyH = true;
        } else if (a == QLatin1String("--result-texts")) {
            o.ResultTexts = true;
        } else if (a == QLatin1String("--select")) {
            o.Select = value().toInt();
            if (o.Select < 1 || o.Select > 5)
                return std::nullopt;
        } else if (a == QLatin1String("--transport")) {
            o.Transport = true;
            o.Calculate = false;
        } else if (a == QLatin1String("--import-2d") && i + 1 < args.size()) {
            o.Import2D = args[++i];
        } else if (a == QLatin1String("--element")) {
            o.Element = value().toInt();
            if (o.Element < 1)
                return std::nullopt;
        } else if (a == QLatin1String("--import-dialog") && i + 1 < args.size()) {
            o.ImportDialogOut = args[++i];
        } else if (a == QLatin1String("--import-3d") && i + 1 < args.size()) {
            o.Import3D = QFileInfo(args[++i]).absoluteFilePath();
        } else if (a == QLatin1String("--dialog") && i + 1 < args.size()) {
            o.DialogItem = args[++i];
        } else if (a == QLatin1String("--dialog-wait")) {
            o.DialogWait = qMax(0, value().toInt());
        } else if (a == QLatin1String("--turn") && i + 1 < args.size()) {
            const QStringList parts = args[++i].split(QLatin1Char(','));
            o.TurnPitch = parts.value(0).toDouble();
            o.TurnSide = parts.value(1).toDouble();
        } else if (a == QLatin1String("--tab")) {
            o.Tab = value().toInt();
            if (o.Tab < 1)
                return std::nullopt;
        } else if (a == QLatin1String("--edit") && i + 1 < args.size()) {
            for (const QString& step : args[++i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                if (!step.trimmed().isEmpty())
                    o.Edits.push_back(step.trimmed());
            }
        } else if (a == QLatin1String("--strip")) {
            o.Strip = true;
        } else if (a == QLatin1String("--input")) {
            o.Calculate = false;
        } else if (!a.startsWith(QLatin1String("--")) && o.Out.isEmpty()) {
            o.Out = a;
        } else {
            return std::nullopt;
        }
    }
    if (o.Out.isEmpty())
        return std::nullopt;
    return o;
}

// The window as the user sees it after everything that was asked of it.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A key goes to the control that has the focus, as typing does.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, key, modifiers);
    Settle();
}

bool LoadPosition(MainWindow& window, const Options& o)
{
    if (!o.PositionFile.isEmpty()) {
        // Opened as the position picker opens a position of its project
        // (the file's folder), as one kept without design: the window
        // calculates it.
        const QFileInfo file(o.PositionFile);
        ChosenPosition chosen;
        chosen.Name = file.completeBaseName();
        chosen.Quantity = 1;
        chosen.FilePath = file.absoluteFilePath();
        chosen.FileExists = file.isFile();
        chosen.Calculated = false;
        DesignState loaded = window.State();
        loaded.View.ProjectDirectory = file.absolutePath();
        PositionFileControls controls;
        const auto opened = OpenChosenPosition(loaded, window.Context(), controls, chosen);
        if (!opened || !opened->Read) {
            std::fprintf(stderr, "vrk-view-shot: %s\n",
                         opened ? qPrintable(QStringLiteral("cannot read ") + chosen.FilePath)
                                : qPrintable(opened.error().ToString()));
            return false;
        }
        window.Document().Replace([&loaded](DesignState& s) { s = std::move(loaded); }, true);
    }
    QString lines;
    if (!o.LinesFile.isEmpty()) {
        QFile f(o.LinesFile);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "vrk-view-shot: cannot read %s\n", qPrintable(o.LinesFile));
            return false;
        }
        lines = QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
    }
    lines += o.Lines;
    bool read = true;
    window.Document().ApplyInput(QString(), [&](DesignState& s) {
        const float insulation = s.Input.InsulationThickness;
        const auto applied = ReadFieldLines(s, lines, QStringLiteral("the lines"));
        if (!applied) {
            std::fprintf(stderr, "vrk-view-shot: %s\n", qPrintable(applied.error().ToString()));
            read = false;
            return;
        }
        // The KRT start heights follow the insulation, as when it is typed.
        const PositionInput& in = s.Input;
        if (in.InsulationThickness != insulation)
            s.Results.KrtHeights = ComputeKrtStartHeights(in.InsulationThickness, in.KrtEmbedmentVs, in.KrtEmbedmentTs);
    });
    return read;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<Options> options = ParseOptions(QCoreApplication::arguments());
    if (!options)
        return Usage("bad arguments");
    const Options& o = *options;

    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("NORVICK_HOME"))
        qputenv("NORVICK_HOME", home.path().toLocal8Bit());

    auto resources = LoadProgramResources(QStringLiteral(VRK_SOURCE_DATA_DIR));
    if (!resources) {
        std::fprintf(stderr, "vrk-view-shot: %s\n", qPrintable(resources.error().ToString()));
        return 2;
    }
    StderrPrompts prompts;
    auto window = std::make_unique<MainWindow>(std::move(*resources));
    window->UsePrompts(&prompts);
    window->resize(o.Size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return Usage("the window was not shown");
    Settle();

    // A dialog the commands open (the anchor warning) would wait for a
    // user; it is closed at once.
    QTimer closer;
    bool dialogShot = false;
    bool importDialogShot = false;
    QElapsedTimer dialogOpen;
    QObject::connect(&closer, &QTimer::timeout, [&o, &dialogShot, &importDialogShot, &dialogOpen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (HandleEditDialog(dialog))
                return;
            if (!o.DialogItem.isEmpty() && !dialogShot && !dialog->inherits("QMessageBox") && o.DialogWait > 0) {
                if (!dialogOpen.isValid())
                    dialogOpen.start();
                if (dialogOpen.elapsed() < o.DialogWait)
                    return;
            }
            if (!o.ImportDialogOut.isEmpty() && !importDialogShot && !dialog->inherits("QMessageBox")) {
                importDialogShot = dialog->grab().toImage().save(o.ImportDialogOut, "PNG");
                std::printf("%s: the dialog \"%s\"\n", qPrintable(o.ImportDialogOut),
                            qPrintable(dialog->windowTitle()));
            }
            // The dialog asked for is shot before it closes.
            if (!o.DialogItem.isEmpty() && !dialogShot && !dialog->inherits("QMessageBox")) {
                if (auto* scene = dialog->findChild<SceneGlWidget*>(); scene && (o.TurnPitch != 0 || o.TurnSide != 0)) {
                    scene->MoveAroundTarget(o.TurnPitch, o.TurnSide);
                    QApplication::processEvents();
                }
                if (auto* tabs = dialog->findChild<QTabWidget*>(); tabs && o.Tab <= tabs->count()) {
                    tabs->setCurrentIndex(o.Tab - 1);
                    QApplication::processEvents();
                }
                dialogShot = dialog->grab().toImage().save(o.Out, "PNG");
                std::printf("%s: the dialog \"%s\"\n", qPrintable(o.Out), qPrintable(dialog->windowTitle()));
            }
            std::fprintf(stderr, "vrk-view-shot: closed the dialog \"%s\"\n", qPrintable(dialog->windowTitle()));
            dialog->reject();
        }
    });
    closer.start(50);

    const char* language = o.Language == 2 ? "englisch1" : "deutsch1";
    if (QAction* item = window->findChild<QAction*>(QString::fromLatin1(language)))
        item->trigger();
    if (!LoadPosition(*window, o))
        return 2;
    Settle();

    // The CAD program's data folder holds the exchange file.
    QTemporaryDir cad;
    if (!o.Import2D.isEmpty()) {
        if (!QFile::copy(o.Import2D, QDir(cad.path()).filePath(QStringLiteral("kznwerte.vor"))))
            return Usage("cannot read the exchange file");
        window->Document().ApplyView([&cad](ViewState& v) {
            v.CadProgramFound = 1;
            v.CadProgramPath = cad.path();
            v.CadDataPath = cad.path();
        });
        if (auto* button = window->findChild<QToolButton*>(QStringLiteral("SpeedButton42")))
            button->click();
        Settle();
    }
    if (!o.Import3D.isEmpty()) {
        QDir(cad.path()).mkpath(QStringLiteral("temp"));
        QFile handOver(QDir(cad.path()).filePath(QStringLiteral("temp/vrk.txt")));
        if (!handOver.open(QIODevice::WriteOnly))
            return Usage("cannot write the hand-over file");
        handOver.write(o.Import3D.toLocal8Bit() + "\r\n");
        handOver.close();
        window->Document().ApplyView([&cad](ViewState& v) {
            v.CadProgramFound = 1;
            v.CadProgramPath = cad.path();
        });
        if (auto* button = window->findChild<QToolButton*>(QStringLiteral("SpeedButton39")))
            button->click();
        Settle();
    }
    const ImportModel& model = window->State().Derived.Import;
    if (o.Element > 0 && window->State().View.CadImportState[0] != 0 && size_t(o.Element) <= model.Parts.size()) {
        // A click on the element's centre of gravity in the sketch.
        const ImportPart& part = model.Parts[size_t(o.Element - 1)];
        const ImportedSketchTransform t = ComputeImportedSketchTransform(model.Extent, window->State().View);
        if (auto* surface = window->findChild<DrawingSurface*>())
            QTest::mouseClick(surface, Qt::LeftButton, {}, ImportedSketchPixel(t, part.CentroidX, part.CentroidY));
        Settle();
    }
    if (o.Calculate) {
        window->Calculate();
        Settle();
        if (!window->InResultView())
            std::fprintf(stderr, "vrk-view-shot: the calculation ended in the input view\n");
    }
    if (window->InResultView()) {
        if (o.KeyH)
            Press(*window, o.Language == 2 ? Qt::Key_L : Qt::Key_H);
        if (o.ResultTexts)
            Press(*window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        if (o.Select != 0) {
            const ResultPicture picture = o.Select == 5   ? ResultPicture::AddedAnchor
                                          : o.Select == 4 ? ResultPicture::Slot4Anchor
                                                          : ResultPicture(o.Select + 1);
            QWidget* anchor = window->findChild<QWidget*>(PictureName(picture));
            if (anchor == nullptr || anchor->isHidden())
                std::fprintf(stderr, "vrk-view-shot: anchor slot %d is not shown\n", o.Select);
            else
                QTest::mouseClick(anchor, Qt::LeftButton, {}, anchor->rect().center());
            Settle();
        }
    }

    for (const QString& step : o.Edits) {
        QString error;
        if (!RunEditStep(*window, step, error)) {
            std::fprintf(stderr, "vrk-view-shot: %s\n", qPrintable(error));
            return 2;
        }
    }
    if (o.Strip)
        PrintStrip(*window, stdout);

    if (o.Transport && !window->InResultView()) {
        if (auto* ta = window->findChild<QToolButton*>(QStringLiteral("SpeedButton41")))
            ta->click();
        Settle();
    }
    if (!o.DialogItem.isEmpty()) {
        if (QAction* item = window->findChild<QAction*>(o.DialogItem))
            item->trigger();
        else if (auto* button = window->findChild<QAbstractButton*>(o.DialogItem))
            button->click();
        else
            return Usage("no such menu item or button");
        Settle();
        return dialogShot ? 0 : 2;
    }

    const QImage shot = window->grab().toImage();
    if (!shot.save(o.Out, "PNG")) {
        std::fprintf(stderr, "vrk-view-shot: cannot write %s\n", qPrintable(o.Out));
        return 2;
    }
    const DesignState& s = window->State();
    std::printf("%s: system %d, arrangement %d, %s view\n", qPrintable(o.Out), int(s.Input.AnchorSystem),
                int(s.Input.AnchorArrangement), window->InResultView() ? "result" : "input");
    return 0;
}
