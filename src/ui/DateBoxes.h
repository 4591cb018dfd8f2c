#pragma once

#include "ui/TextInputBox.h"

#include <QDate>

/// The day, month and year boxes in a row, as the profile and the two popups have them. Sends
/// `Event::CHANGE` on every change of a box.
class DateBoxes : public Sprite {
public:
    /// In design units.
    DateBoxes(double yearWidth, double gap);

    /// Invalid unless the boxes are filled in and name a day that exists.
    QDate date() const;
    /// The same, and also invalid unless its year is from 2009 to this one.
    QDate recentDate() const;
    void setTexts(const QString& day, const QString& month, const QString& year);
    /// Translates the prompts again.
    void updateLanguage();

    TextInputBox* const sq_day;
    TextInputBox* const sq_month;
    TextInputBox* const sq_year;
};
