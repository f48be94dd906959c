/*
 * Builds a one-row widget from a caption and an edit box; the caption accessors go straight to the
 * label, which holds the only copy of the text.
 */
#include "companion/gui/labelled_edit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace brelt {

LabelledEdit::LabelledEdit(QWidget* parent) : QWidget(parent), caption_(new QLabel(this)), edit_(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    caption_->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; padding-right: 4px;"));
    edit_->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    edit_->setMaximumWidth(70);
    caption_->setBuddy(edit_);
    layout->addWidget(caption_);
    layout->addWidget(edit_);
    layout->addStretch();
    // Focus given to the composite lands in the edit, so callers can treat it as one input.
    setFocusProxy(edit_);
}

void LabelledEdit::SetCaption(const QString& caption)
{
    caption_->setText(caption);
}

QString LabelledEdit::Caption() const
{
    return caption_->text();
}

}  // namespace brelt
