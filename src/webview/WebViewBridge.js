/* The page side of the web-view bridge. It talks to the app only by moving
 * the page's location to a message: the sending protocol, "[SWVData]" and the
 * Base64 text of {"method", "callBack", "arguments"}; messages leave at least
 * the call delay apart. The app joins this text into one line, so it holds
 * no line comments. */
(function () {
	if (window.WebViewBridge) {
		return;
	}
	var agent = navigator.userAgent;
	var protocol = /iPhone|iPod|iPad/.test(agent) ? "about:" : "tuoba:";
	var callDelay = 500;
	var lastSent = new Date().getTime();
	var lastDelay = 0;
	var callbacks = {};
	var readyHandlers = [];
	var deviceReadyHandlers = [];
	var paths = null;
	var nextCallback = 0;

	function encode(object) {
		return btoa(unescape(encodeURIComponent(JSON.stringify(object))));
	}

	function decode(text) {
		return JSON.parse(decodeURIComponent(escape(atob(text))));
	}

	function send(method, args, callback) {
		var message = { method: method, arguments: args || [] };
		if (callback) {
			var name = "[SWVMethod]" + method + "_" + (nextCallback++);
			callbacks[name] = callback;
			message.callBack = name;
		}
		var location = protocol + "[SWVData]" + encode(message);
		var now = new Date().getTime();
		var delay = 0;
		if (now - lastSent < callDelay) {
			delay = lastDelay + callDelay;
		}
		lastSent = now;
		lastDelay = delay;
		setTimeout(function () { window.location.href = location; }, delay);
	}

	function follow(name) {
		var target = window;
		var parts = name.split(".");
		for (var i = 0; i < parts.length && target; i++) {
			target = target[parts[i]];
		}
		return target;
	}

	function runAll(list, argument) {
		for (var i = 0; i < list.length; i++) {
			list[i](argument);
		}
	}

	var bridge = {
		call: function (method) {
			var args = Array.prototype.slice.call(arguments, 1);
			var callback = null;
			if (args.length && typeof args[args.length - 1] === "function") {
				callback = args.pop();
			}
			send(method, args, callback);
		},
		doCall: function (text) {
			setTimeout(function () {
				var message = decode(text);
				var fn = callbacks[message.method] || follow(message.method);
				if (message.method === "___onDomReady") {
					fn = function () { runAll(readyHandlers); };
				} else if (message.method === "___getFilePaths") {
					fn = function (answer) { paths = answer; runAll(deviceReadyHandlers); };
				}
				if (typeof fn !== "function") {
					return;
				}
				var result = fn.apply(null, message.arguments || []);
				if (message.callBack) {
					send(message.callBack, [result]);
				}
			}, 0);
		},
		getFilePath: function (name) {
			if (!paths) {
				throw new Error("WebViewBridge: the file paths have not arrived yet");
			}
			var rest;
			if (name.indexOf("jsfile:/") === 0) {
				rest = name.substring("jsfile:/".length);
				var dot = rest.lastIndexOf(".");
				var extension = dot < 0 ? "" : rest.substring(dot + 1);
				var processed = (paths.extensions || []).indexOf(extension) >= 0;
				return (processed ? paths.rootPath : paths.sourcePath) + "/" + rest;
			}
			if (name.indexOf("jsdocfile:/") === 0) {
				rest = name.substring("jsdocfile:/".length);
				return paths.docsPath + "/" + rest;
			}
			return name;
		},
		ready: function (handler) { readyHandlers.push(handler); },
		deviceReady: function (handler) { deviceReadyHandlers.push(handler); },
		domLoaded: function () { return null; },
		setCallDelay: function (ms) { callDelay = ms; }
	};
	window.WebViewBridge = bridge;

	document.addEventListener("DOMContentLoaded", function () {
		send("___onDomReady", [bridge.domLoaded()]);
	});
	window.addEventListener("load", function () {
		send("___getFilePaths", []);
	});
})();
