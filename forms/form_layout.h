// Small helpers that put designed controls at their places, named as designed.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

// The windows' font: Tahoma, 11 pixels high (a similar face where Tahoma is absent).
QFont FormFont();

QPushButton* PlaceButton(QWidget* Parent, const QString& Name, const QString& Caption, QRect Place);

// A label at Left, Top sized to its text.
QLabel* PlaceLabel(QWidget* Parent, const QString& Name, const QString& Caption, int Left, int Top);

QFont Bold(QFont Font);
