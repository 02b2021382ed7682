#pragma once

#include "platform/ShareService.h"

#include <QUrl>

// The desktop's share sheet is the app's own: it shows the pending share, saves
// the picture as a JPEG into the user's Pictures folder or where the user
// chooses, and copies the text with the link to the clipboard. Saving keeps
// the sheet open to say where the picture went or why it did not; closing
// the sheet then ends the share. The view calls the Q_INVOKABLE operations.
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
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)
public:
    enum class SaveResult { Saved, Exists, Failed };
    Q_ENUM(SaveResult)

    static constexpr const char *ACTIVITY_SAVE = "save";
    static constexpr const char *ACTIVITY_COPY = "copy";
    static constexpr int PREVIEW_WIDTH = 640;
    // Dated names taken within the same second before a save gives up.
    static constexpr int MAX_NAME_ATTEMPTS = 100;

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
    // What the last save did, in words for the sheet; empty before one.
    QString status() const { return m_status; }
    bool statusIsError() const { return m_statusIsError; }

    // Writes the picture under a new dated name into the app's folder of the
    // user's Pictures, as a phone saves to its gallery; never replaces a file.
    Q_INVOKABLE void saveToPictures();
    // Writes the picture to what the user chose in the save dialog showing
    // `folder` (see SaveLocation::fromDialog). An existing file is kept and
    // Exists returned unless `replace` is set.
    Q_INVOKABLE DesktopShareService::SaveResult saveAs(const QUrl &folder, const QUrl &chosen, bool replace);
    // What a save dialog accepted: a file's address comes only after the
    // dialog asked before replacing it; a typed name as a bare path, which no
    // dialog checked, is kept when it exists (Exists).
    Q_INVOKABLE DesktopShareService::SaveResult saveDialogChoice(const QUrl &folder, const QUrl &chosen)
    {
        return saveAs(folder, chosen, chosen.isLocalFile());
    }
    // The file saveAs would write, as the user reads a path.
    Q_INVOKABLE QString displayPath(const QUrl &folder, const QUrl &chosen) const;
    // Puts the text and the link on the clipboard.
    Q_INVOKABLE void copyText();
    // The sheet was closed: the share ends as saved, failed or just closed.
    Q_INVOKABLE void close();

signals:
    void requested();
    void pendingChanged();
    void statusChanged();

private:
    void finish(Outcome outcome, const QString &activity, const QString &error = {});
    void report(bool saved, const QString &text);
    bool canSave();

    bool m_pending = false;
    QString m_text;
    QString m_link;
    QImage m_image;
    QUrl m_preview;
    QString m_status;
    bool m_statusIsError = false;
    bool m_saved = false;
    QString m_saveError;
};
