// The lights of the scene, which the vertex and the fragment stages both read.
uniform vec4 u_eye;
uniform vec3 u_key_from;
uniform vec3 u_key;
uniform vec3 u_rim_from;
uniform vec3 u_rim;
uniform vec3 u_sky;
