/*
 * Builds a distance-field glyph atlas from a TrueType face in two stages. Construction measures a
 * cell for each slot, packs the cells with outlines onto shelves, derives metrics and texture
 * coordinates, and builds the kerning matrix last; these steps share the face's cells, so their
 * order matters. Pixels come later: a bake request goes to the slot that shows the character, is
 * rasterised into a scratch bitmap and converted in place into the atlas. Drawn cells widen one
 * pending range of rows until the caller takes it.
 */
#include "ui/FontAtlas.h"

#include <algorithm>

#include "core/ForeignCodeBegin.h"
#include "core/Utf8Reader.h"
#include "orbitra/EngineError.h"
#include "ui/DistanceField.h"
#include "ui/FontFile.h"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "core/ForeignCodeEnd.h"

namespace orbitra {

// A glyph's place in the atlas: the face's glyph, its box at the bake size and its cell (the box
// and the distance field's margin around it). A character the face lacks shows another slot's
// cell, the question mark's.
struct FontAtlas::Cell {
    std::size_t slot = 0;
    // Differs from slot just for a character the face lacks; baking follows it, so such a cell's
    // own box and atlas position go unused.
    std::size_t shown = 0;
    int glyph = 0;
    int x0 = 0;
    int y0 = 0;
    int width = 0;
    int height = 0;
    int atlasX = 0;
    int atlasY = 0;
    bool baked = false;

    bool hasOutline() const { return glyph != 0 && width > 0 && height > 0; }
    int cellWidth() const { return width + 2 * kSpread; }
    int cellHeight() const { return height + 2 * kSpread; }
};

// The font file, kept to draw glyphs as they are asked for, and the bake's scratch space.
struct FontAtlas::Face {
    std::vector<unsigned char> bytes;
    // stb_truetype keeps a pointer into bytes instead of copying them, so bytes must stay
    // unchanged for as long as this is used.
    stbtt_fontinfo info{};
    float bakeScale = 0.0f;
    std::vector<Cell> cells;
    std::vector<std::size_t> packedSlots;  // the cells with outlines, shelf by shelf
    DistanceField field;
    std::vector<uint8_t> coverage;
};

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kCellGap = 1;

// Shelves of cells, tallest first, each shelf as tall as its first cell. Returns the height used.
template <class Cell>
int packShelves(std::vector<Cell*>& cells) {
    // The slot breaks ties because std::sort may reorder equals. The caller's vector is sorted in
    // place, and packCells records its shelf order from it afterwards.
    std::sort(cells.begin(), cells.end(), [](const Cell* a, const Cell* b) {
        return a->cellHeight() != b->cellHeight() ? a->cellHeight() > b->cellHeight() : a->slot < b->slot;
    });
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (Cell* cell : cells) {
        // A cell may end exactly at the right edge: at x 1000 a cell 24 wide still fits, one 25
        // wide opens a new shelf.
        if (x + cell->cellWidth() > kAtlasWidth) {
            x = 0;
            y += shelfHeight + kCellGap;
            shelfHeight = 0;
        }
        cell->atlasX = x;
        cell->atlasY = y;
        x += cell->cellWidth() + kCellGap;
        shelfHeight = std::max(shelfHeight, cell->cellHeight());
    }
    return y + shelfHeight;
}
// A font with a kern table lists its pairs there (the same pairs as its positioning table in
// the fonts we use), which is far quicker than asking for every pair.
template <class Cell>
std::vector<float> kerningTable(const stbtt_fontinfo& info, const std::vector<Cell>& cells, float emPerUnit) {
    const std::size_t slots = cells.size();
    std::vector<float> kerning(slots * slots, 0.0f);
    const int tableLength = stbtt_GetKerningTableLength(&info);
    if (tableLength == 0) {
        for (std::size_t left = 0; left < slots; ++left) {
            for (std::size_t right = 0; right < slots; ++right) {
                const int units = stbtt_GetGlyphKernAdvance(&info, cells[left].glyph, cells[right].glyph);
                kerning[left * slots + right] = static_cast<float>(units) * emPerUnit;
            }
        }
        return kerning;
    }
    // Several slots can share a glyph, since characters the face lacks have taken the question
    // mark's by now, so a glyph maps to a range of slots.
    std::vector<std::pair<int, std::size_t>> slotsByGlyph;
    slotsByGlyph.reserve(cells.size());
    for (const Cell& cell : cells) {
        slotsByGlyph.emplace_back(cell.glyph, cell.slot);
    }
    std::sort(slotsByGlyph.begin(), slotsByGlyph.end());
    const auto slotsOf = [&](int glyph) {
        return std::equal_range(slotsByGlyph.begin(), slotsByGlyph.end(), std::pair<int, std::size_t>{glyph, 0},
                                [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    std::vector<stbtt_kerningentry> table(static_cast<std::size_t>(tableLength));
    stbtt_GetKerningTable(&info, table.data(), tableLength);
    for (const stbtt_kerningentry& pair : table) {
        const auto [leftBegin, leftEnd] = slotsOf(pair.glyph1);
        const auto [rightBegin, rightEnd] = slotsOf(pair.glyph2);
        // A pair with a glyph outside the atlas finds an empty range and writes nothing.
        for (auto left = leftBegin; left != leftEnd; ++left) {
            for (auto right = rightBegin; right != rightEnd; ++right) {
                kerning[left->second * slots + right->second] = static_cast<float>(pair.advance) * emPerUnit;
            }
        }
    }
    return kerning;
}

}  // namespace

// Maps 32..126 to 0..94 and 160..255 to 95..190; the rest falls to the question mark's slot 31, so
// any input gives a valid index. 'A' (65) gives 33, 233 gives 168.
std::size_t FontAtlas::slotOf(char32_t codepoint) {
    if (codepoint >= 32 && codepoint < 127) {
        return codepoint - 32;
    }
    if (codepoint >= 160 && codepoint < 256) {
        return codepoint - 160 + kAsciiSlots;
    }
    return '?' - 32;
}

char32_t FontAtlas::codepointOf(std::size_t slot) {
    return static_cast<char32_t>(slot < kAsciiSlots ? slot + 32 : slot - kAsciiSlots + 160);
}

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) : face_(std::make_unique<Face>()) {
    face_->bytes = readFontFile(fontFile);
    if (stbtt_InitFont(&face_->info, face_->bytes.data(), 0) == 0) {
        throw EngineError(fontFile.string() + " is not a TrueType font");
    }
    // Font units to ems: a face with 2048 units per em gives 1/2048, and a bake scale of 48/2048
    // texels per unit.
    const float emPerUnit = stbtt_ScaleForMappingEmToPixels(&face_->info, 1.0f);
    face_->bakeScale = emPerUnit * static_cast<float>(kBakeSize);
    readFaceMetrics(emPerUnit);
    measureCells();
    packCells();
    placeGlyphs(emPerUnit);
    // Must follow placeGlyphs, which gives missing characters the question mark's glyph; before
    // that they would be kerned as glyph 0.
    kerning_ = kerningTable(face_->info, face_->cells, emPerUnit);
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::readFaceMetrics(float emPerUnit) {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * emPerUnit;
    descent_ = static_cast<float>(-descent) * emPerUnit;
    lineGap_ = static_cast<float>(lineGap) * emPerUnit;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int capTop = 0;
    // The box has y up from the baseline, so the top of the H is the cap height. Without an H
    // outline capHeight_ stays 0.
    if (stbtt_GetCodepointBox(&face_->info, 'H', &x0, &y0, &x1, &capTop) != 0) {
        capHeight_ = static_cast<float>(capTop) * emPerUnit;
    }
}

void FontAtlas::measureCells() {
    std::vector<Cell>& cells = face_->cells;
    cells.resize(kSlots);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        Cell& cell = cells[slot];
        cell.slot = slot;
        cell.shown = slot;
        cell.glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepointOf(slot)));
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBox(&face_->info, cell.glyph, face_->bakeScale, face_->bakeScale, &cell.x0, &cell.y0, &x1,
                                &y1);
        cell.width = x1 - cell.x0;
        cell.height = y1 - cell.y0;
    }
}

// Packs the glyphs that have outlines; their fields are drawn later, as they are asked for.
void FontAtlas::packCells() {
    std::vector<Cell*> outlined;
    for (Cell& cell : face_->cells) {
        if (cell.hasOutline()) {
            outlined.push_back(&cell);
        }
    }
    width_ = kAtlasWidth;
    // Rounded up to a multiple of 4: 301 becomes 304, 300 stays.
    height_ = (packShelves(outlined) + 3) / 4 * 4;
    pixels_.assign(static_cast<std::size_t>(width_ * height_), 0);
    for (const Cell* cell : outlined) {
        face_->packedSlots.push_back(cell->slot);
    }
}

// Each glyph's metrics in ems and its cell in atlas coordinates. Characters the face does not
// have take the question mark's place, for kerning too.
void FontAtlas::placeGlyphs(float emPerUnit) {
    const float emPerTexel = 1.0f / static_cast<float>(kBakeSize);
    const Vec2 texel{1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)};
    for (const Cell& cell : face_->cells) {
        Glyph& glyph = glyphs_[cell.slot];
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&face_->info, cell.glyph, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * emPerUnit;
        glyph.visible = cell.hasOutline();
        if (glyph.visible) {
            const Vec2 corner{static_cast<float>(cell.atlasX), static_cast<float>(cell.atlasY)};
            const Vec2 size{static_cast<float>(cell.cellWidth()), static_cast<float>(cell.cellHeight())};
            // The margin moves the quad out past the outline: a box starting 2 texels right of the
            // pen gives (2 - 6) / 48, about -0.083 em.
            glyph.offset =
                Vec2(static_cast<float>(cell.x0 - kSpread), static_cast<float>(cell.y0 - kSpread)) * emPerTexel;
            glyph.size = size * emPerTexel;
            glyph.uvMin = scale(corner, texel);
            glyph.uvMax = scale(corner + size, texel);
        }
    }
    const Cell& question = face_->cells[slotOf('?')];
    for (Cell& cell : face_->cells) {
        // Runs after the loop above so that the question mark's metrics are ready to copy. These
        // cells were not packed and are absent from packedSlots; setting shown steers bake
        // requests away from their unset atlas position.
        if (cell.glyph == 0) {
            glyphs_[cell.slot] = glyphs_[question.slot];
            cell.glyph = question.glyph;
            cell.shown = question.slot;
        }
    }
}

std::size_t FontAtlas::shownSlotOf(char32_t codepoint) const { return face_->cells[slotOf(codepoint)].shown; }

bool FontAtlas::bake(char32_t codepoint) { return bakeSlot(shownSlotOf(codepoint)); }

bool FontAtlas::baked(char32_t codepoint) const { return face_->cells[shownSlotOf(codepoint)].baked; }

bool FontAtlas::bakeAhead(int count) {
    const std::vector<std::size_t>& slots = face_->packedSlots;
    // Glyphs already drawn by bake cost nothing from count. nextAhead_ persists between calls, so
    // each slot is visited once; a true result means slots are left to visit, even if bake has
    // drawn them meanwhile.
    for (; nextAhead_ < slots.size() && count > 0; ++nextAhead_) {
        if (bakeSlot(slots[nextAhead_])) {
            --count;
        }
    }
    return nextAhead_ < slots.size();
}

// Empties the range as it hands it over, so the caller must act on the result. The range spans all
// cells drawn and can include unchanged rows between them.
FontAtlas::Rows FontAtlas::takeChangedRows() {
    const Rows rows{changedTop_, changedBottom_ - changedTop_};
    changedTop_ = changedBottom_ = 0;
    return rows;
}

bool FontAtlas::bakeSlot(std::size_t slot) {
    Cell& cell = face_->cells[slot];
    if (cell.baked) {
        return false;
    }
    cell.baked = true;
    if (!cell.hasOutline()) {
        return false;
    }
    std::vector<uint8_t>& coverage = face_->coverage;
    coverage.assign(static_cast<std::size_t>(cell.width * cell.height), 0);
    stbtt_MakeGlyphBitmap(&face_->info, coverage.data(), cell.width, cell.height, cell.width, face_->bakeScale,
                          face_->bakeScale, cell.glyph);
    // Padding by kSpread makes the output cellWidth by cellHeight, the area packed for it. The
    // atlas width is the stride: a cell at (100, 50) starts at byte 50 * 1024 + 100 = 51300.
    face_->field.build(coverage.data(), cell.width, cell.height, kSpread, static_cast<float>(kSpread),
                       pixels_.data() + cell.atlasY * width_ + cell.atlasX, width_);
    const int bottom = cell.atlasY + cell.cellHeight();
    // An empty range must be replaced, not widened: it rests at 0, and the minimum would stretch
    // it up to the atlas's top row.
    if (changedTop_ == changedBottom_) {
        changedTop_ = cell.atlasY;
        changedBottom_ = bottom;
    } else {
        changedTop_ = std::min(changedTop_, cell.atlasY);
        changedBottom_ = std::max(changedBottom_, bottom);
    }
    return true;
}

// Sums advances in ems and scales once at the end. previous is 0 at a line's start, where there is
// no left neighbour to kern with. The last line may have no newline to close it, so the return
// compares it as well.
float FontAtlas::measure(std::string_view utf8, float pixelSize) const {
    float widest = 0.0f;
    float line = 0.0f;
    char32_t previous = 0;
    char32_t c = 0;
    Utf8Reader reader(utf8);
    while (reader.next(c)) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            previous = 0;
            continue;
        }
        line += glyph(c).advance + (previous != 0 ? kerning(previous, c) : 0.0f);
        previous = c;
    }
    return std::max(widest, line) * pixelSize;
}

}  // namespace orbitra
