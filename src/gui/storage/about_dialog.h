#pragma once

#include "gui/common/dialog_frame.h"

#include <QString>

#include <functional>

class MakerContact;
class QGroupBox;
class QLabel;
class QPushButton;

// The controls of the about box by role.
enum class AboutControl {
    Window,
    Panel,
    Logo,
    CompanyLabel,
    StreetLabel,
    TownLabel,
    ProgramLabel,
    CreditsLabel,
    VersionLabel,
    PictureFrame,
    InfoPictureGerman,
    BasisPictureGerman,
    InfoPictureEnglish,
    BasisPictureEnglish,
    ReleaseNotesLink,
    OkButton,
};

// One window with two faces: the program information (title, version and
// date, credits and a picture) and the design fundamentals (the anchor
// systems and the approvals they are designed by). Both show the logo, the
// maker's lines and a link to the release notes.
// Document form TForm10.
class AboutDialog : public VrkDialog {
    Q_OBJECT
public:
    // `language` gives the current language (1 German, else English).
    AboutDialog(const MakerContact& maker, QString resourceFolder, std::function<int()> language, QWidget* parent);

    // infoMode 1: program information; any other value: design fundamentals.
    void Run(int infoMode);

    int InfoMode = 1;

    // The release notes of the language.
    QString ReleaseNotesPath() const;

    QLabel* Picture(AboutControl which) const;
    QLabel* Label(AboutControl which) const;
    LinkLabel* ReleaseNotesLink() const { return link_; }

protected:
    void FillControls() override;

private:
    void DrawPictures();

    const MakerContact& maker_;
    QString resourceFolder_;
    std::function<int()> language_;
    QLabel* logo_ = nullptr;
    QLabel* labels_[3] = {};    // program, credits, version
    QLabel* pictures_[4] = {};  // info de, basis de, info en, basis en
    QGroupBox* pictureFrame_ = nullptr;
    LinkLabel* link_ = nullptr;
};
