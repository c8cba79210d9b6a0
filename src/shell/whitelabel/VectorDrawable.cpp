/*
 * Makes holders for one vector picture, measuring it on first use.
 */
#include "shell/whitelabel/VectorDrawable.h"

#include "shell/components/DelayedDispayObject.h"
#include "shell/whitelabel/VectorPicture.h"

VectorDrawable::VectorDrawable(QByteArray bytes, double scale) : _bytes(std::move(bytes)), _scale(scale) {}

std::unique_ptr<DelayedDispayObject> VectorDrawable::create() const
{
    // The measured size is kept even when decoding failed, so the bytes are parsed here once.
    if (!_size)
        _size = VectorPicture::drawnSize(_bytes);
    return std::make_unique<DelayedDispayObject>(_size->width() * _scale, _size->height() * _scale, _bytes);
}
