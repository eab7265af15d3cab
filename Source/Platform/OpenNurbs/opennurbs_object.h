#pragma once

// ON_Object: root of the class hierarchy, with a run-time class identity that makes
// ON_X::Cast(pointer) work like dynamic_cast, across library boundaries.
//
// Adding a class: put ON_OBJECT_DECLARE(class, base class) as the first line of its body, and
// ON_OBJECT_IMPLEMENT(class, base class) in its source file:
//
//     class ON_CLASS ON_LineCurve : public ON_Curve
//     {
//         ON_OBJECT_DECLARE(ON_LineCurve, ON_Curve);
//     public:
//         ...
//     };
//     ON_OBJECT_IMPLEMENT(ON_LineCurve, ON_Curve);   // in opennurbs_linecurve.cpp
//
// This gives
//     static ON_LineCurve* ON_LineCurve::Cast(ON_Object*);              // null unless an
//     static const ON_LineCurve* ON_LineCurve::Cast(const ON_Object*);  //  ON_LineCurve or derived
//     const ON_ClassId* ClassId() const;                                // the object's own class
//     static const ON_ClassId m_ON_class_id;                             // this class's identity
// and leaves the access public. The base class must itself be declared this way (or be
// ON_Object). Each identity is defined once, in this library, so every library that casts
// compares the same addresses and none of them exports a copy. Classes stay abstract or concrete as they are; the macro adds no data members.

#include "opennurbs_defines.h"

// Identity of a class: its name and the identity of its base class.
class ON_CLASS ON_ClassId
{
public:
    constexpr ON_ClassId(const char* class_name, const ON_ClassId* base_class)
        : m_class_name(class_name), m_base_class(base_class)
    {
    }

    const char* ClassName() const { return m_class_name; }
    const ON_ClassId* BaseClass() const { return m_base_class; } // null for ON_Object

    // True when this class is potential_parent or derives from it.
    bool IsDerivedFrom(const ON_ClassId* potential_parent) const
    {
        for (const ON_ClassId* id = this; id != nullptr; id = id->m_base_class)
            if (id == potential_parent)
                return true;
        return false;
    }

private:
    const char* m_class_name;
    const ON_ClassId* m_base_class;
};

#define ON_OBJECT_DECLARE(cls, base_cls)                                                           \
public:                                                                                            \
    static const ON_ClassId m_ON_class_id;                                                         \
    static cls* Cast(ON_Object* p)                                                                 \
    {                                                                                              \
        return (p != nullptr && p->IsKindOf(&m_ON_class_id)) ? static_cast<cls*>(p) : nullptr;     \
    }                                                                                              \
    static const cls* Cast(const ON_Object* p)                                                     \
    {                                                                                              \
        return (p != nullptr && p->IsKindOf(&m_ON_class_id)) ? static_cast<const cls*>(p)          \
                                                             : nullptr;                            \
    }                                                                                              \
    const ON_ClassId* ClassId() const override                                                     \
    {                                                                                              \
        return &m_ON_class_id;                                                                     \
    }                                                                                              \
    static_assert(true, "")

#define ON_OBJECT_IMPLEMENT(cls, base_cls)                                                         \
    const ON_ClassId cls::m_ON_class_id{#cls, &base_cls::m_ON_class_id}

class ON_CLASS ON_Object
{
public:
    static const ON_ClassId m_ON_class_id;
    static ON_Object* Cast(ON_Object* p) { return p; }
    static const ON_Object* Cast(const ON_Object* p) { return p; }

    ON_Object() = default;
    ON_Object(const ON_Object&) = default;
    ON_Object& operator=(const ON_Object&) = default;
    virtual ~ON_Object();

    virtual const ON_ClassId* ClassId() const { return &m_ON_class_id; }
    // True when this object's class is pClassId's class or derives from it.
    bool IsKindOf(const ON_ClassId* pClassId) const { return ClassId()->IsDerivedFrom(pClassId); }

    // True when the object holds usable data. Only null is passed for text_log.
    virtual ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const = 0;
};
