#pragma once

#include "frame/gui/program_resources.h"
#include "model/design_state.h"

#include <QMainWindow>

#include <memory>

class Prompts;

// The main window. Owns the one design state of the program, the design
// context and texts read at start, the controls and their handlers.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(ProgramResources resources, QWidget* parent = nullptr);
    ~TForm1() override;

    DesignState& State() { return state_; }
    const DesignState& State() const { return state_; }
    const DesignContext& Context() const { return *resources_.Context; }
    const TextResources& Texts() const { return resources_.Texts; }
    Prompts& UserPrompts() { return *prompts_; }

    // Writes the texts of LanguageFlag into the catalogue and every window.
    void SetLanguage();

private:
    ProgramResources resources_;
    DesignState state_;
    std::unique_ptr<Prompts> prompts_;
};
