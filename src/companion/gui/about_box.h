#pragma once

// The about box (document form TInfo_F): the program information or the
// design fundamentals, in the current language.

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace brelt {

class AboutBox final : public QDialog {
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Texts of the language; kept until the next switch.
    void ApplyLanguage(int language);
    // What each showing does: infoMode 1 the program information, else the
    // design fundamentals.
    void Prepare(int infoMode, int language);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Picture { Information, InformationEn, Fundamentals, FundamentalsEn, PictureCount };

    QGroupBox* frame_;
    QLabel* logoGerman_;
    QLabel* logoEnglish_;
    std::array<QLabel*, 6> texts_{};  // Label1..Label6
    QGroupBox* pictureFrame_;
    std::array<QLabel*, PictureCount> pictures_{};
    QPushButton* okButton_;
    QString informationCaption_;
    QString fundamentalsCaption_;
};

}  // namespace brelt
