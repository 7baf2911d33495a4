#ifndef QUILLORA_TESTS_SYNTHETICPHOTO_H
#define QUILLORA_TESTS_SYNTHETICPHOTO_H

#include <QImage>
#include <QSize>

/**
 * Photo-like test images, made here so that no picture has to be fetched: a landscape of sky,
 * sun, hills and scattered blossoms, softened, with optional sensor-like noise, and passed
 * through JPEG so that it carries the blocks and ringing of a real photo.
 */
namespace SyntheticPhoto
{
struct Options {
    QSize size = QSize(256, 192);
    quint32 seed = 1;
    int noise = 0; ///< amplitude of per-channel noise, 0 for a smooth image
    int jpegQuality = 85; ///< 0 skips the JPEG pass
};

QImage scene(const Options &options);
} // namespace SyntheticPhoto

#endif
