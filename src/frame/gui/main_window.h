#pragma once

#include "frame/design_state.h"

#include <QMainWindow>

#include <memory>

class Prompts;

// The main window. Owns the one design state of the program, the controls
// and their handlers.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    DesignState& State() { return state_; }
    const DesignState& State() const { return state_; }
    Prompts& UserPrompts() { return *prompts_; }

    // Writes the texts of LanguageFlag into the catalogue and every window.
    void SetLanguage();

private:
    DesignState state_;
    std::unique_ptr<Prompts> prompts_;
};
