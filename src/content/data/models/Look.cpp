/*
 * Reads a look from its row and turns its stored picture names into paths and URLs. The members
 * keep the bare names; folder and extension are added at each request, so a path follows the
 * shipped version known at that moment.
 */
#include "Look.h"

#include "data/SqlRow.h"
#include "data/models/ImagePaths.h"
#include "debug/Debugger.h"
#include "utils/AppPaths.h"

QSharedPointer<Look> Look::fromRow(const SqlRow &row)
{
    auto look = QSharedPointer<Look>::create();
    look->setExists(true);
    look->m_id = row.real(QStringLiteral("id"));
    look->m_name = row.text(QStringLiteral("name"));
    look->m_file = row.text(QStringLiteral("file"));
    look->m_thumb = row.text(QStringLiteral("thumb"));
    look->m_description = row.text(QStringLiteral("description"));
    look->m_updated = row.text(QStringLiteral("updated"));
    look->m_plants = row.real(QStringLiteral("plants"));
    return look;
}

// Left as constructed, so exists() stays false, which tells it from a look read from a row.
QSharedPointer<Look> Look::none()
{
    return QSharedPointer<Look>::create();
}

QString Look::file() const
{
    return ImagePaths::look(m_file, m_updated);
}

QString Look::thumb() const
{
    return ImagePaths::lookThumb(m_thumb, m_updated);
}

// Takes the path by value because replace() edits it in place. Scale 2 turns "looks/{0}x/" into
// "looks/2x/".
static QUrl withScale(QString path, int scale)
{
    return AppPaths::resolveUrl(path.replace(QStringLiteral("{0}"), QString::number(scale)));
}

QUrl Look::fileUrl(int scale) const
{
    // Asked for once per load, unlike the file property that bindings read.
    const QString path = file();
    Debugger::log(lcLookFile(), QStringLiteral("[Look file] Attempt to load file \"") + path + QLatin1Char('"'));
    return withScale(path, scale);
}

QUrl Look::thumbUrl(int scale) const
{
    return withScale(thumb(), scale);
}
