#pragma once

// An edit box with its caption label beside it (navy, bold, no gap), in
// place of the original's labelled-edit control.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace brelt {

class LabelledEdit final : public QWidget {
    Q_OBJECT

public:
    explicit LabelledEdit(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    QLineEdit* Edit() const { return edit_; }

private:
    QLabel* caption_;
    QLineEdit* edit_;
};

}  // namespace brelt
