/*
 * Checks how a CCmdTarget answers interface queries, first from its interface map and then from
 * GetInterfaceHook, and that its reference count ends the object. Automated has one dispatch part
 * whose IUnknown methods forward to the owner, so every reference is counted on the owner. Its
 * destructor sets a flag, so the test can see when the last release deletes it.
 */
#include "CCmdTarget.h"
#include "ClassInfo.h"

#include <gtest/gtest.h>

namespace
{
// A target with one dispatch part in its interface map and a hook for a second id.
class Automated : public CCmdTarget
{
public:
    // ended must outlive the target, because the destructor writes through it.
    explicit Automated(bool* ended) : m_ended(ended) {}
    ~Automated() override { *m_ended = true; }

    class XDispatch : public IDispatch
    {
    public:
        explicit XDispatch(Automated& owner) : m_owner(owner) {}
        virtual ~XDispatch() = default;
        HRESULT QueryInterface(REFIID iid, void** object) override
        {
            return m_owner.ExternalQueryInterface(&iid, object);
        }
        ULONG AddRef() override { return m_owner.ExternalAddRef(); }
        ULONG Release() override { return m_owner.ExternalRelease(); }
        HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
        HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                       UINT*) override
        {
            return E_NOTIMPL;
        }

    private:
        Automated& m_owner;
    } m_xDispatch{*this};

    // An id that is not in the map, used to reach the hook.
    static constexpr IID HookedIid = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};

protected:
    // Answers HookedIid with the dispatch part and every other id with null.
    IUnknown* GetInterfaceHook(const void* iid) override
    {
        return *static_cast<const IID*>(iid) == HookedIid ? &m_xDispatch : nullptr;
    }

private:
    bool* m_ended;

    // Pairs with the BEGIN_INTERFACE_MAP block below, which lists the single dispatch part.
    DECLARE_INTERFACE_MAP()
};

BEGIN_INTERFACE_MAP(Automated, CCmdTarget)
    INTERFACE_PART(Automated, IID_IDispatch, Dispatch)
END_INTERFACE_MAP()
} // namespace

TEST(CCmdTargetCom, InterfacesComeFromTheMapAndTheHook)
{
    bool ended = false;
    // Made on the heap because the final release deletes it.
    auto* target = new Automated(&ended);
    void* found = nullptr;
    EXPECT_EQ(target->ExternalQueryInterface(&IID_IDispatch, &found), S_OK);
    EXPECT_EQ(found, static_cast<IDispatch*>(&target->m_xDispatch));
    // IUnknown is the first part listed.
    void* unknown = nullptr;
    EXPECT_EQ(target->InternalQueryInterface(&IID_IUnknown, &unknown), S_OK);
    EXPECT_EQ(unknown, static_cast<IUnknown*>(&target->m_xDispatch));
    EXPECT_EQ(target->GetInterface(&Automated::HookedIid),
              static_cast<IUnknown*>(&target->m_xDispatch));
    // missing starts out non-null so the test can see a failed query clear it.
    void* missing = &found;
    EXPECT_EQ(target->ExternalQueryInterface(&IID_IProvideClassInfo2, &missing), E_NOINTERFACE);
    EXPECT_EQ(missing, nullptr);

    // Two references handed out plus the first: three releases end the target.
    EXPECT_EQ(target->ExternalRelease(), 2u);
    EXPECT_EQ(target->ExternalRelease(), 1u);
    EXPECT_FALSE(ended);
    target->ExternalRelease();
    EXPECT_TRUE(ended);
}

TEST(CCmdTargetCom, ATargetWithoutMapsAnswersNothing)
{
    class Plain : public CCmdTarget
    {
    } plain;
    // plain lives on the stack; its count starts at 1 and goes back to 1, so it never reaches
    // zero.
    void* found = &plain;
    EXPECT_EQ(plain.ExternalQueryInterface(&IID_IUnknown, &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(plain.ExternalAddRef(), 2u);
    EXPECT_EQ(plain.ExternalRelease(), 1u);
}
