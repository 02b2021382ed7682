#pragma once

#include "platform/ShareService.h"

#include <QUrl>

// The desktop's share sheet is the app's own: it shows the pending share, saves
// the picture as a JPEG where the user chooses and copies the text with the
// link to the clipboard. The view calls the Q_INVOKABLE operations.
class DesktopShareService : public ShareService
{
    Q_OBJECT
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY pendingChanged)
    Q_PROPERTY(QString text READ text NOTIFY pendingChanged)
    Q_PROPERTY(QString link READ link NOTIFY pendingChanged)
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)
    Q_PROPERTY(QUrl preview READ preview NOTIFY pendingChanged)
    Q_PROPERTY(QString suggestedFileName READ suggestedFileName CONSTANT)
public:
    static constexpr const char *ACTIVITY_SAVE = "save";
    static constexpr const char *ACTIVITY_COPY = "copy";
    static constexpr int PREVIEW_WIDTH = 640;

    using ShareService::ShareService;

    bool isSupported() const override { return true; }
    // A new share while one is pending ends the earlier one as closed.
    void share(const QString &text, const QImage &image, const QString &link) override;

    bool isPending() const { return m_pending; }
    bool hasImage() const { return !m_image.isNull(); }
    QString text() const { return m_text; }
    QString link() const { return m_link; }
    QUrl picturesFolder() const;
    // A small copy of the picture for the sheet, as a data address.
    QUrl preview() const { return m_preview; }
    QString suggestedFileName() const { return QStringLiteral("verdanta-look.jpg"); }

    // Writes the picture as a JPEG to a local file chosen by the user.
    Q_INVOKABLE void saveTo(const QUrl &file);
    // Puts the text and the link on the clipboard.
    Q_INVOKABLE void copyText();
    // The file dialog was dismissed.
    Q_INVOKABLE void cancel();
    // The sheet was closed without an action.
    Q_INVOKABLE void close();

signals:
    void requested();
    void pendingChanged();

private:
    void finish(Outcome outcome, const QString &activity, const QString &error = {});

    bool m_pending = false;
    QString m_text;
    QString m_link;
    QImage m_image;
    QUrl m_preview;
};
