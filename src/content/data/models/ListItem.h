#pragma once

#include "data/models/ContentRecord.h"

#include <QString>
#include <QUrl>

class SqlRow;

// What plants and decorative objects share in the side lists: id, name, the
// photo angle they suit, their content stamp and their picture.
class ListItem : public ContentRecord
{
    Q_OBJECT
    Q_PROPERTY(double id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double angles READ angles CONSTANT)
    Q_PROPERTY(QString updated READ updated CONSTANT)
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(QString fullCaption READ fullCaption CONSTANT)
    // The picture as a file URL for an image view; not part of the record.
    Q_PROPERTY(QUrl imageSource READ imageSource CONSTANT STORED false)
public:
    double id() const { return m_id; }
    void setId(double id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // 0: suits a flat-wall photo; anything else: corner photos only.
    double angles() const { return m_angles; }
    void setAngles(double angles) { m_angles = angles; }
    QString updated() const { return m_updated; }
    bool hasUpdated() const { return m_hasUpdated; }
    void setUpdated(const QString &updated);
    void clearUpdated();

    // The file name as stored in the catalogue; file() is the full content path.
    QString storedFile() const { return m_file; }
    void setStoredFile(const QString &file) { m_file = file; }
    virtual QString file() const = 0;
    // How tall it stands in metres, pot included; 0 when the catalogue does not say.
    double height() const { return m_height; }
    void setHeight(double metres) { m_height = metres; }
    virtual QString fullCaption() const = 0;
    QUrl imageSource() const;

protected:
    explicit ListItem(QObject *parent = nullptr) : ContentRecord(parent) { }
    void readListItemFields(const SqlRow &row);

private:
    double m_id = 0;
    QString m_name;
    double m_angles = 0;
    QString m_updated;
    bool m_hasUpdated = false;
    QString m_file;
    double m_height = 0;
};
