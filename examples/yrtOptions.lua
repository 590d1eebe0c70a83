-- An options file. The exporter runs the one that -luaext names, or else yrtOptions.lua in Maya's preferences
-- folder. It says which attributes of your own go into the file. Lua's standard library is not there.

-- MEL blocks run first. This one stamps each camera of the scene.
[mel]
for ($camera in `ls -type camera`) {
    if (!objExists($camera + ".exportedBy")) addAttr -longName "exportedBy" -dataType "string" $camera;
    setAttr ($camera + ".exportedBy") -type "string" "the example pipeline";
}
[/mel]

-- Every camera is written with that attribute.
ExtendedNode { _type = "camera", exportedBy = "string" }

-- A joint that has both of these attributes is written with them, as a RAGDOLL chunk in place of a JOINT.
InheritedNode { _type = "joint", _header = "RAGDOLL", mass = "float", anchor = "message" }

-- The nodes of a type that another plug-in defines get a chunk of their own.
NewNode { _type = "triggerVolume", _header = "TRIGGER", _base = "shape", radius = "float", events = "vector<string>" }
