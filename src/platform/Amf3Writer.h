#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class Amf3Value;

// Serialises values in the AMF3 object format. Each writeValue() starts with
// empty string and traits tables, the way a byte stream's writeObject() does,
// so repeated strings and classes are referenced only inside one value.
class Amf3Writer
{
public:
    void writeValue(const Amf3Value& value);
    // Eight bytes, IEEE 754 big-endian, without a type marker.
    void writeDouble(double value);

    const QByteArray& data() const { return _data; }

private:
    void write(const Amf3Value& value);
    void writeU29(quint32 value);
    void writeInteger(qint32 value);
    void writeRawDouble(double value);
    void writeUtf8(const QString& text);
    void writeCount(qsizetype count);
    void writeArray(const Amf3Value& value);
    void writeObject(const Amf3Value& value);
    void writeObjectVector(const Amf3Value& value);

    QByteArray _data;
    QHash<QString, int> _strings;
    QHash<QStringList, int> _traits;
};
