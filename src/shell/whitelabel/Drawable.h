#pragma once

#include <QMetaType>
#include <memory>

class DisplayObject;
class LazyBitmap;
class VectorDrawable;

// What a "@drawables/" lookup answers: a value that makes display objects of
// one brand picture, a bitmap (decoded on first use, its pixels shared by
// every object made of it) or a vector picture (each object a holder that
// decodes the picture's bytes on its own). It owns no display object:
// create() hands each out to its caller as a unique_ptr.
class Drawable
{
public:
    Drawable() = default;
    explicit Drawable(std::shared_ptr<LazyBitmap> bitmap) : _bitmap(std::move(bitmap)) {}
    explicit Drawable(std::shared_ptr<const VectorDrawable> vector) : _vector(std::move(vector)) {}

    bool isNull() const { return !_bitmap && !_vector; }
    // A new display object without parent; null for a null drawable.
    std::unique_ptr<DisplayObject> create() const;

    const std::shared_ptr<LazyBitmap>& bitmap() const { return _bitmap; }

private:
    std::shared_ptr<LazyBitmap> _bitmap;
    std::shared_ptr<const VectorDrawable> _vector;
};

Q_DECLARE_METATYPE(Drawable)
