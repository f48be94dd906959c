#pragma once

class DrawingSurface;
class MainActions;
class PositionDocument;
class Prompts;
class QString;
class QWidget;
class ReportPrinting;
class UndoRing;
struct DesignContext;
struct MainWindowServices;
struct TextResources;

// What a controller of the main window reaches of the window around it:
// the document, the context read at start, the questions to the user, the
// action table, the drawing surface, and the switch between the views.
class MainWindowShell {
public:
    virtual ~MainWindowShell() = default;

    virtual PositionDocument& Document() = 0;
    virtual const DesignContext& Context() const = 0;
    virtual const TextResources& Texts() const = 0;
    virtual Prompts& UserPrompts() = 0;
    virtual MainWindowServices& Services() = 0;
    virtual MainActions& Actions() = 0;
    // The main window: the parent of the dialogs.
    virtual QWidget* Window() = 0;
    virtual DrawingSurface* Surface() = 0;
    virtual UndoRing& Undo() = 0;
    // The printer every print command of the session prints on.
    virtual ReportPrinting& Printing() = 0;

    // A form built after the last language switch takes its texts.
    virtual void ApplyTextsTo(QWidget* form) = 0;

    // The views: the result view shows the panel picture, the input view
    // the sketch with its fields.
    virtual bool InResultView() const = 0;
    // The menus and tool bar of one view.
    virtual void ShowInputMenus() = 0;
    virtual void ShowResultMenus() = 0;
    // Until the welcome dialog brings a project the window offers no
    // commands of the input view.
    virtual void AwaitProject(bool awaiting) = 0;
    // The step width of moves (both views).
    virtual void ShowStepWidthDialog() = 0;
};
