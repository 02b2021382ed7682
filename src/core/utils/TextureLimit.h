#pragma once

#include <QImage>

// The largest picture side the GPU takes as one texture. A picture beyond it
// is shown through a scaled copy; the picture itself stays whole.
class TextureLimit
{
public:
    // Asked of the GPU once, on the GUI thread; a safe size where none answers.
    static int maxTextureSize();
    // The picture itself when it fits, else a copy scaled down to fit.
    static QImage fitted(const QImage &picture, int limit);
    // Tests pretend a smaller GPU; 0 asks the GPU again.
    static void setMaxTextureSize(int size);

    static constexpr int FALLBACK_SIZE = 4096;

private:
    static int query();
    static int s_size;
};
