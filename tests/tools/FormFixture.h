#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The e-mail forms as the app posts them: the fields of each form with small
// real pictures, URL-encoded the way the app's client encodes them.
class FormFixture
{
public:
    using Fields = QList<std::pair<QString, QString>>;

    static Fields lookForm();
    static Fields resultForm();
    static QByteArray jpeg();
    static QByteArray png();
    // A PNG that is only a header announcing the given size.
    static QByteArray pngHeader(quint32 width, quint32 height);

    static void set(Fields *fields, const QString &name, const QString &value);
    static QByteArray encode(const Fields &fields);
};
