/*
 * Bakes the listed pictures into texture atlases, loose PNG files and fonts. Names are read first,
 * then drawn in parallel into tiles gathered by sheet, and only then are the sheets packed and
 * written. Pictures that share a drawing form one job, so the drawing is made at most once per
 * run. Results go through the bakery's cache under keys made of drawing, filter and kind of
 * output. The text atlas comes last, since glyphs and icons are packed into it together.
 */
#include "bake/pictures/Pictures.h"

#include "bake/pictures/Catalog.h"
#include "bake/pictures/Fonts.h"
#include "bake/pictures/Look.h"
#include "bake/pictures/Template.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace bake {

namespace {

/// The resources of one sheet. The "2x" set has one pixel a point, the standard set half of that.
struct AtlasNames {
    const char* sheet;
    const char* standard;
    const char* doubled;
};

constexpr std::array<AtlasNames, 9> ATLASES = {{
    {"common", "Common", "Common2x"},
    {"mapSelecter", "MapSelector", "MapSelector2x"},
    {"myhome", "MyHome", "MyHome2x"},
    {"item", "Item", "Item2x"},
    {"homeA", "HomeBase00", "HomeBase00_2x"},
    {"homeB", "HomeBase01", "HomeBase01_2x"},
    {"homeC", "HomeBase02", "HomeBase02_2x"},
    {"homeD", "HomeBase03", "HomeBase03_2x"},
    {"help", "Help", "Help2x"},
}};

constexpr int MARGIN = 2;
constexpr std::array<std::uint8_t, 4> STAGE_COLOUR = {0x12, 0x30, 0x53, 0xFF};

using Tiles = std::map<std::string, Tile>;

// The same pictures under the same names in both sizes; bakeLook adds to both at once.
struct Sheet {
    Tiles full;
    Tiles half;
};

class PictureBaker {
public:
    PictureBaker(Bakery& owner, const PictureOptions& chosen) : bakery(owner), options(chosen) {}

    void run() {
        // Has to finish before anything below: it fills `sheets`, which is then read without the
        // mutex.
        drawAll(Catalog(bakery, readNames()));
        inParallel(ATLASES.size(), [this](size_t index) {
            const AtlasNames& names = ATLASES[index];
            // Unlike operator[], at() adds nothing, so the parallel jobs only read the map. It
            // throws if a sheet received no picture.
            const Sheet& sheet = sheets.at(names.sheet);
            writeAtlas(names.doubled, names.doubled, sheet.full, {});
            writeAtlas(names.standard, names.standard, sheet.half, {});
        });
        const Fonts fonts(bakery);
        const Tiles& icons = sheets.at("textIcon").full;
        // The atlas is written first because the font descriptions need the places it gave to
        // glyphs and icons. `fonts` owns the glyph tiles behind these pointers and must outlive
        // the packing.
        fonts.writeBitmapFonts(writeAtlas("Text", "Font", icons, fonts.get_tiles()), icons);
        fonts.writeNativeFonts();
    }

private:
    /// Writes the game's name table, and gives all names that need a picture.
    std::vector<ListedName> readNames() {
        std::vector<ListedName> names = readNameList(bakery.source("art/names.txt"));
        std::string table;
        for (const auto& [name, sheet] : names) {
            table += name + '\t' + sheet + '\n';
        }
        // Written at this point on purpose: the table still holds the names of the tutorial sheet,
        // which are not drawn, and does not yet hold the extras, which are drawn but not listed
        // for the game.
        bakery.write("atlas/ImageNames.txt", table);

        // This sheet has no atlas: its names give no picture in the game.
        std::erase_if(names, [](const ListedName& listed) { return listed.sheet == "tutorial"; });
        std::ranges::copy(readNameList(bakery.source("art/extras.txt")), std::back_inserter(names));
        return names;
    }

    void drawAll(const Catalog& catalog) {
        // Grouped by the text of the drawing, so that "same", "dim" and other looks of one drawing
        // end up in one job.
        std::map<std::string, std::vector<const Picture*>> byDrawing;
        for (const auto& [name, picture] : catalog.get_pictures()) {
            byDrawing[picture.drawing.text()].push_back(&picture);
        }
        // A map has no access by index, which the parallel loop needs.
        const std::vector<decltype(byDrawing)::value_type> jobs(byDrawing.begin(), byDrawing.end());
        inParallel(jobs.size(), [&](size_t index) {
            std::optional<Bitmap> drawing;
            for (const Picture* picture : jobs[index].second) {
                const auto look = [&] {
                    // Drawn on the first call and kept for the other looks. No lock is needed, as
                    // the variable belongs to this job alone; if no look is asked for, nothing is
                    // drawn.
                    if (!drawing) {
                        drawing = catalog.draw(*picture);
                    }
                    return filtered(*drawing, picture->filter);
                };
                blaming(picture->file, picture->name, [&] { bakeLook(*picture, look); });
            }
        });
    }

    void bakeLook(const Picture& picture, const std::function<Bitmap()>& look) {
        // Name and sheet are not part of the key, so equal drawings under the same filter share
        // one entry.
        Key key = Key(picture.drawing).add(picture.filter);
        if (picture.sheet == "native") {
            bakery.write("native/" + picture.name + ".png",
                         bakery.cached(key.add("png"), [&] { return look().png(); }));
            return;
        }
        // Both sizes are stored as one entry, full size first, each compressed from pixels: the
        // half size is made from the bitmap, not from the compressed tile.
        const std::string both = bakery.cached(key.add("tiles"), [&] {
            const Bitmap bitmap = look();
            return Tile::compress(bitmap, MARGIN).raw() + Tile::compress(halved(bitmap), MARGIN).raw();
        });
        std::string_view bytes = both;
        // Jobs run in parallel and operator[] may insert, so the map is guarded. Drawing and
        // compressing stay outside the lock.
        const std::scoped_lock lock(mutex);
        // The tiles are read back in the order in which they were joined; swapping these two lines
        // would swap the sizes.
        sheets[picture.sheet].full[picture.name] = Tile::read(bytes);
        sheets[picture.sheet].half[picture.name] = Tile::read(bytes);
    }

    // Packs `pictures` together with the extra `tiles`, but names only the pictures in the XML;
    // glyphs are described by the fonts. The two file names differ for the text atlas alone:
    // TextXML.xml goes with FontImage.astc.
    Atlas writeAtlas(const std::string& xmlName, const std::string& imageName, const Tiles& pictures,
                     std::vector<const Tile*> tiles) {
        for (const auto& [name, tile] : pictures) {
            tiles.push_back(&tile);
        }
        Atlas atlas = blaming(bakery.source("art/sheets"), xmlName, [&] { return Atlas(tiles); });
        std::string xml = "<TextureAtlas>\n";
        for (const auto& [name, tile] : pictures) {
            xml += "<SubTexture name=\"" + escapeXml(name) + ".png\" " + attributesOf(atlas.regionOf(tile)) + "/>\n";
        }
        const std::string texture = atlas.texture();
        bakery.write("atlas/" + xmlName + "XML.xml", xml + "</TextureAtlas>\n");
        bakery.write("atlas/" + imageName + "Image.astc", texture);
        if (!options.contactSheets.empty()) {
            // Decodes the finished texture, so the sheet shows what compression did to the
            // pictures.
            writeContactSheet(imageName, Bitmap::fromAstc(texture));
        }
        return atlas;
    }

    void writeContactSheet(const std::string& name, const Bitmap& decoded) const {
        Bitmap sheet(decoded.width, decoded.height);
        for (size_t i = 0; i < sheet.pixels.size(); ++i) {
            // Four bytes a pixel: i % 4 picks the channel, which makes the background opaque
            // before the atlas is drawn over it.
            sheet.pixels[i] = STAGE_COLOUR[i % 4];
        }
        sheet.draw(decoded, 0, 0);
        std::filesystem::create_directories(options.contactSheets);
        std::ofstream(options.contactSheets / (name + ".png"), std::ios::binary) << sheet.png();
    }

    Bakery& bakery;
    // Only a reference, so the options must outlive the baker.
    const PictureOptions& options;
    // Guards `sheets` while the drawing jobs run.
    std::mutex mutex;
    std::map<std::string, Sheet> sheets;
};

} // namespace

void bakePictures(Bakery& bakery, const PictureOptions& options) {
    PictureBaker(bakery, options).run();
}

} // namespace bake
