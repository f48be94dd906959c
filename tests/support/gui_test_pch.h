// Precompiled for the window tests: the tests' common headers and
// the widgets they drive.
#include "support/test_pch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
