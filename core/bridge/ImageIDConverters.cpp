/*
 * Moves image id sets between the public id holders and the platform image mix-in, and reads or
 * writes the background rollover flag carried by both of the widget's id sets. PNG ids fill a
 * twenty-slot array, with normal ids in 0 to 9 and rollover ids in 10 to 19; SVG ids are four
 * named fields. The public holders have no flag, so the packing functions take it as an argument
 * and the unpacking functions drop it.
 */
#include "core/bridge/ImageIDConverters.h"

#include "core/controls/SVGWithRolloverIDs.h"
#include "core/ui/ImageWithRolloverIDs.h"

namespace orv
{
namespace core
{

// Slot i takes the normal id and slot 10 + i the rollover id; for example rollover index 2 lands
// in slot 12.
pui::ImageWidget::ImageIDs __pubImageIDsToIntImageIDs(const ImageWithRolloverIDs& ids, bool flag)
{
    pui::ImageWidget::ImageIDs result;
    for (int i = 0; i < 10; ++i)
    {
        result.ids[i] = ids.ids[i];
        result.ids[10 + i] = ids.rolloverIDs[i];
    }
    result.flag = flag;
    return result;
}

ImageWithRolloverIDs __intImageIDsToPubImageIDs(const pui::ImageWidget::ImageIDs& ids)
{
    ImageWithRolloverIDs result;
    for (int i = 0; i < 10; ++i)
    {
        result.ids[i] = ids.ids[i];
        result.rolloverIDs[i] = ids.ids[10 + i];
    }
    return result;
}

pui::ImageWidget::VectorIDs __pubSVGIDsToIntVectorIDs(const SVGWithRolloverIDs& ids, bool flag)
{
    return pui::ImageWidget::VectorIDs(ids.lightID, ids.darkID, ids.lightRolloverID,
                                       ids.darkRolloverID, flag);
}

SVGWithRolloverIDs __intVectorIDsToPubSVGIDs(const pui::ImageWidget::VectorIDs& ids)
{
    return SVGWithRolloverIDs(ids.light, ids.lightOver, ids.dark, ids.darkOver);
}

bool __backgroundRollover(const pui::ImageWidget& widget)
{
    // Reported on when either set's flag is set, even if the two sets disagree.
    return widget.allImageIDs().flag || widget.allVectorIDs().flag;
}

// Each set is read back, changed only in its flag and written again, so the ids themselves are
// kept.
void __setBackgroundRollover(pui::ImageWidget& widget, bool rollover)
{
    pui::ImageWidget::ImageIDs images = widget.allImageIDs();
    images.flag = rollover;
    widget.setAllImageIDs(images);
    pui::ImageWidget::VectorIDs vectors = widget.allVectorIDs();
    vectors.flag = rollover;
    widget.setAllVectorIDs(vectors);
}

} // namespace core
} // namespace orv
