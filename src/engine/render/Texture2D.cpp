/*
 * Turns RGBA pixels into GL textures and keeps the objects usable when the GL context is lost.
 * Loading from a file or an image ends in createFromPixels(), whose upload() makes the GL name,
 * sets filter and wrap and sends the bytes. A GL name means something only in the context that
 * made it, so upload() stores that context's generation beside it, and the destructor and
 * updatePixels() compare it with the current one before they use the name.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include "engine/render/GLView.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Stops at the first byte that is not zero, so that most pictures are looked at only briefly.
bool allZero(const void* bytes, size_t size) {
    const auto* begin = static_cast<const unsigned char*>(bytes);
    if (!begin) return false;
    for (size_t at = 0; at < size; ++at) {
        if (begin[at] != 0) return false;
    }
    return true;
}

}  // namespace

Texture2D* Texture2D::createFromFile(const std::string& file, TextureOptions textureOptions,
                                     std::string* error) {
    Image image;
    if (!image.loadFromFile(file, error)) return nullptr;
    Texture2D* texture = createFromImage(image, textureOptions);
    texture->path = file;
    texture->blank = allZero(image.data(), texture->getByteSize());
    return texture;
}

Texture2D* Texture2D::createFromImage(const Image& image, TextureOptions textureOptions) {
    if (textureOptions.premultiply) {
        // The caller's image is const and createFromFile() still reads it afterwards, so alpha is
        // multiplied into a copy.
        Image copy = image;
        copy.premultiplyAlpha();
        Texture2D* texture = createFromPixels(copy.data(), copy.getWidth(), copy.getHeight(), textureOptions);
        texture->premultiplied = true;
        return texture;
    }
    return createFromPixels(image.data(), image.getWidth(), image.getHeight(), textureOptions);
}

Texture2D* Texture2D::createFromPixels(const void* rgba, int pixelsWide, int pixelsHigh,
                                       TextureOptions textureOptions) {
    auto* texture = new Texture2D();
    texture->width = pixelsWide;
    texture->height = pixelsHigh;
    texture->options = textureOptions;
    texture->upload(rgba);
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    // After a context change the same number may name another texture, so a name of an older
    // generation is left alone.
    if (name && generation == currentContextGeneration()) glDeleteTextures(1, &name);
}

void Texture2D::upload(const void* rgba) {
    if (generation != currentContextGeneration()) name = 0;
    if (!name) {
        glGenTextures(1, &name);
        generation = currentContextGeneration();
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint filter = options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Only level 0 is uploaded, and GL's default minifying filter needs mipmaps, so without this
    // line the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture2D::updatePixels(const void* rgba) {
    blank = false;
    if (!name || generation != currentContextGeneration()) {
        upload(rgba);
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Overwrites the storage made by upload(), so rgba must hold width * height * 4 bytes: a 2 by
    // 3 texture takes 24.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture2D::setFilter(TextureFilter filter) {
    options.filter = filter;
    if (!name) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint value = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, value);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, value);
}

bool Texture2D::reload(std::string* error) {
    // After a context loss the old name means nothing, so it is forgotten without a GL call and
    // upload() makes a new one.
    name = 0;
    if (path.empty()) return false;
    Image image;
    if (!image.loadFromFile(path, error)) return false;
    if (options.premultiply) image.premultiplyAlpha();
    width = image.getWidth();
    height = image.getHeight();
    blank = allZero(image.data(), getByteSize());
    upload(image.data());
    return true;
}

Size Texture2D::getContentSize() const {
    // With a content scale of 2, a picture 200 pixels wide is 100 points wide.
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {width / scale, height / scale};
}

}  // namespace engine
