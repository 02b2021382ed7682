/*
 * Keeps the GPU's texture limit in one static value, filled on first use, and scales pictures to
 * whatever limit the caller passes in.
 */
#include "TextureLimit.h"

#include "debug/Debugger.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

int TextureLimit::s_size = 0;

int TextureLimit::maxTextureSize()
{
    // The fallback is stored as well, so a failed query is not repeated until the size is set back
    // to 0.
    if (s_size <= 0)
        s_size = query();
    return s_size;
}

void TextureLimit::setMaxTextureSize(int size)
{
    s_size = size;
}

QImage TextureLimit::fitted(const QImage &picture, int limit)
{
    if (picture.isNull() || limit <= 0 || (picture.width() <= limit && picture.height() <= limit))
        return picture;
    // Fits the picture inside a square of the limit: 8000x4000 at 4096 becomes 4096x2048.
    return picture.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int TextureLimit::query()
{
    // Offscreen surfaces and contexts need a GUI application.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return FALLBACK_SIZE;
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        Debugger::warn(lcCameraRoll(), "[Camera Roll] No GPU to ask for its texture size; using ", FALLBACK_SIZE);
        return FALLBACK_SIZE;
    }
    GLint size = 0;
    context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    context.doneCurrent();
    return size > 0 ? int(size) : FALLBACK_SIZE;
}
