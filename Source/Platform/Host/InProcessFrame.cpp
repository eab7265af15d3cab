/*
 * Implements the host's main-window object, through which add-ins add menus and menu items to the
 * menu bar of the active document's type. Both calls follow the same order. A HostCall is opened
 * for the operation, arguments are checked and refused first, the fault switch is consulted next,
 * and only then is the bar changed. The out flag is set to VARIANT_FALSE as soon as it is known to
 * exist, so every later failing return leaves it false.
 */
#include "InProcessFrame.h"

#include "HostMenus.h"
#include "HostTexts.h"
#include "InProcessDocument.h"

InProcessFrame::InProcessFrame(HostRuntime& runtime) : HostDispatchObject(runtime) {}

void* InProcessFrame::FindInterface(REFIID iid)
{
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_HostFrame)
        return static_cast<HostFrame*>(this);
    return nullptr;
}

// Looked up again on each call, so a menu added after the active document changes goes to the new
// type's bar. With no active document the HostDocNone bar is used.
std::vector<RecordedMenu>& InProcessFrame::ActiveMenuBar() const
{
    const InProcessDocument* active = Runtime().ActiveDocument();
    return Runtime().MenuBar(active != nullptr ? active->Record().type : HostDocNone);
}

HRESULT InProcessFrame::AddMenu(LPCOLESTR menu, LONG position, VARIANT_BOOL* added)
{
    HostCall call(*this, HostOperation::FrameAddMenu);
    if (added == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *added = VARIANT_FALSE;
    // An empty string is refused just as a null one is.
    if (menu == nullptr || *menu == 0)
        return call.Refuse(E_INVALIDARG, "no menu text");
    // Argument checks come before the fault switch, so bad arguments are refused even while a
    // fault is injected for this operation.
    if (call.Faulted())
        return call.Fault();
    ::AddMenu(ActiveMenuBar(), menu, position, "HostFrame");
    *added = VARIANT_TRUE;
    return call.Done(S_OK);
}

HRESULT InProcessFrame::AddMenuItem(LPCOLESTR menu, LPCOLESTR item, LONG position,
                                    LPCOLESTR callback, VARIANT_BOOL* added)
{
    HostCall call(*this, HostOperation::FrameAddMenuItem);
    if (added == nullptr)
        return call.Refuse(E_POINTER, "no out cell");
    *added = VARIANT_FALSE;
    if (menu == nullptr || *menu == 0 || item == nullptr || *item == 0)
        return call.Refuse(E_INVALIDARG, "no menu or item text");
    // The parsed target and hint are stored in the item, so running it later does not depend on
    // the raw text.
    const auto target = ParseCallback(callback);
    if (!target)
        return call.Refuse(E_INVALIDARG, "callback not \"module@export\"");
    if (call.Faulted())
        return call.Fault();
    RecordedMenu* found = FindMenu(ActiveMenuBar(), menu);
    // A missing menu is not an error: the call succeeds with a note, but *added stays
    // VARIANT_FALSE.
    if (found == nullptr)
        return call.Done(S_OK, "no menu " + Narrow(menu));
    ::AddMenuItem(*found, {item, position, target->Target(), target->hint});
    *added = VARIANT_TRUE;
    return call.Done(S_OK);
}
