#include <maya/MFnSingleIndexedComponent.h>

#include "host/Api/Call.h"
#include "host/Api/Values.h"
#include "host/Nodes/Component.h"

using namespace host;

int MFnComponent::elementCount(MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return static_cast<int>(ObjectOf<Component>(*this).elements.size()); });
}

MObject MFnSingleIndexedComponent::create(MFn::Type kind, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        auto component = std::make_shared<Component>(kind);
        if (!component->HasFn(MFn::kSingleIndexedComponent))
            throw Error("Expected a kind of component with one index");
        MObject handle = ToObject(std::move(component));
        setObject(handle);
        return handle;
    });
}

MStatus MFnSingleIndexedComponent::addElement(int element) {
    return Attempt(HOST_CALL, [&] { ObjectOf<Component>(*this).elements.push_back(element); });
}

MStatus MFnSingleIndexedComponent::addElements(const MIntArray& elements) {
    return Attempt(HOST_CALL, [&] {
        std::vector<int>& own = ObjectOf<Component>(*this).elements;
        own.insert(own.end(), Items(elements).begin(), Items(elements).end());
    });
}

int MFnSingleIndexedComponent::element(int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const std::vector<int>& elements = ObjectOf<Component>(*this).elements;
        CheckIndex(index, elements.size());
        return elements[index];
    });
}

MStatus MFnSingleIndexedComponent::getElements(MIntArray& elements) const {
    return Attempt(HOST_CALL, [&] { Items(elements) = ObjectOf<Component>(*this).elements; });
}
