#pragma once

#include "exchange/VCard.h"

#include <QDate>
#include <QString>
#include <QStringView>

// A birthday or anniversary as cards hold it: a day of a month, the year when known. vCard 4.0
// writes "19850315" or "--0315" (no year); 3.0 writers use "1985-03-15" and "--03-15"; some
// phones give a time after the date, and Apple marks a missing year with X-APPLE-OMIT-YEAR.
struct CardDate {
    int year = 0; // 0 when the card gave none
    int month = 0;
    int day = 0;

    enum class Form { V4, V3 };

    bool isValid() const { return month > 0; }
    bool hasYear() const { return year > 0; }

    // The date a text gives, or an invalid one. omittedYear: a year that stands for none.
    static CardDate parse(QStringView text, int omittedYear = 0);
    // The date of a BDAY or ANNIVERSARY property (its X-APPLE-OMIT-YEAR taken into account).
    static CardDate of(const VCardProperty &property);
    static CardDate fromDate(QDate date);

    // The text a card of the form holds; empty for an invalid date.
    QString text(Form form = Form::V4) const;
    // Shown to the user: "15 March 1985", or "15 March" without a year (in the locale's names).
    QString shown() const;

    bool operator==(const CardDate &) const = default;
};
