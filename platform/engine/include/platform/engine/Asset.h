#pragma once

// Assets the asset system loads by address: the base class and the built-in kinds. Further kinds
// (configuration assets of the game) derive from Asset and register a reader with the asset system
// under their type name (AssetSystem::RegisterType).

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform::engine {

// An asset's name is the one authored in the catalogue (default: the file name without its
// extension); libraries key their tables by it. An asset stays alive while some load of it is not
// released; after the last Release it answers IsAlive() false (holders may keep the object).
class Asset {
public:
    virtual ~Asset();

    const std::string& Name() const { return _name; }
    const std::string& Address() const { return _address; }
    const std::string& TypeName() const { return _typeName; }
    bool IsAlive() const { return _alive; }

protected:
    Asset() = default;

private:
    friend class AssetSystem;
    std::string _name;
    std::string _address;
    std::string _typeName;
    bool _alive = true;
};

// "Json": a JSON document as authored.
class JsonAsset final : public Asset {
public:
    explicit JsonAsset(const nlohmann::ordered_json& document);
    ~JsonAsset() override;
    const nlohmann::ordered_json& Document() const { return *_document; }

private:
    std::unique_ptr<nlohmann::ordered_json> _document;
};

// "Image": a named picture (icons, sprites). Headless: the file and, for PNG files, its size.
class ImageAsset final : public Asset {
public:
    ImageAsset(std::filesystem::path file, std::size_t byteSize, int width, int height);
    const std::filesystem::path& File() const { return _file; }
    std::size_t ByteSize() const { return _byteSize; }
    int Width() const { return _width; }    // 0 when unknown
    int Height() const { return _height; }  // 0 when unknown

private:
    std::filesystem::path _file;
    std::size_t _byteSize;
    int _width;
    int _height;
};

// "AudioClip": a named sound. Headless: the file and its length in seconds (the catalogue entry's
// "length", 0 when not given).
class AudioClipAsset final : public Asset {
public:
    AudioClipAsset(std::filesystem::path file, float lengthSeconds);
    const std::filesystem::path& File() const { return _file; }
    float Length() const { return _length; }

private:
    std::filesystem::path _file;
    float _length;
};

}  // namespace platform::engine
