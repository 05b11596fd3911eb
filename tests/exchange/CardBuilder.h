#pragma once

#include "exchange/VCard.h"

#include <QStringList>

// Cards built in code, as the reader gives them: property name upper-case, parameters as
// name=value,value pairs ("TYPE=cell,voice"), structured values as their components.
VCardProperty prop(const QString &name, const QStringList &components,
                   const QStringList &params = {}, const QString &group = {});
VCard card(const QList<VCardProperty> &properties);
// ENCODING=b makes a binary property: the value is its raw text, as the reader leaves it.
// "NAME:component;component" for a failure message.
QString shown(const VCardProperty &p);
QStringList shown(const QList<VCardProperty> &properties);

// A phone's vCard 3.0 of a contact with a JPEG photo of about the given size, folded as phones
// fold it.
QByteArray phoneCard(const QByteArray &family, const QByteArray &given, qsizetype photoBytes);
